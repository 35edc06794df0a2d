/*
 * Offers the chest chosen on the black board at its listed ruby price. Once it is paid, the gacha
 * page opens it, and confirming the result leads back to the shop.
 */
#include "rewards/shop/BuyChestPopup.h"

#include "engine/services/Log.h"
#include "game/common/BlackBoard.h"
#include "game/data/DataManager.h"
#include "rewards/chests/GachaPageManager.h"

namespace glimmora {

bool BuyChestPopup::ShowOffer() {
  chest = BlackBoard::BuyTargetChest;
  const auto price = DataManager::Price().ChestShopItem.GetPrice(chest);
  if (!price) {
    Log::Error("The chest " + ToString(chest) + " has no price.");
    Close();
    return false;
  }
  const ChestData& data = DataManager::Chest().Get(chest);
  ChestIcon->Sprite = data.Sprite;
  ChestIcon->SetNativeSize();
  Label->SetKey(data.ChestTextKey);
  rubyPrice = price->Amount;
  return true;
}

void BuyChestPopup::Deliver() {
  OnSpendRuby();
  // Set before the page is opened, so that the page can find its chest.
  BlackBoard::ChestToOpen = chest;
  GachaPageManager::OnGachaResultConfirmed.Add([] { UIEvent::OpenPage("SHOP"); });
  UIEvent::OpenPage("GACHA");
}

}  // namespace glimmora
