/*
 * Sells a fixed star pack for rubies. The pack is found by the name on the black board and copied
 * into `Data`, which then supplies both the price and the stars credited.
 */
#include "rewards/shop/BuyStarPopup.h"

#include "engine/services/Log.h"
#include "framework/ui/ZELKPopupManager.h"
#include "game/common/BlackBoard.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"
#include "rewards/common/RewardItem.h"
#include "rewards/currency/CurrencyUISnapManager.h"

namespace glimmora {

bool BuyStarPopup::ShowOffer() {
  const auto* pack = DataManager::Shop().FixedStarItem.Get(BlackBoard::BuyStarAmount);
  if (!pack) {
    Log::Error("Matching [ " + BlackBoard::BuyStarAmount + " ] ShopItemData not found.");
    Close();
    return false;
  }
  Data = *pack;
  Item->Sprite = Data.ItemSprite;
  Item->SetNativeSize();
  Amount->Text = ToCountString(Data.Reward.Amount);
  Label->SetKey(Data.ItemNameKey);
  return true;
}

void BuyStarPopup::Deliver() {
  PlayerManager::UpdateStar(Data.Reward.Amount);
  OnSpendRuby();
  // The popup is drawn by its own camera, so the icon's screen point is worked out with that one
  // for the tokens to start at the icon.
  CurrencyUISnapManager::Instance->Create(
      Data.Reward, ui::ScreenPointOf(Item->Object(), *ZELKPopupManager::Instance->DefaultPopupCamera));
}

}  // namespace glimmora
