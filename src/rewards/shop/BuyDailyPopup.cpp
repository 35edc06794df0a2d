/*
 * Sells a cat or a piece of equipment from the daily shop for stars. `ShowOffer` copies the goods,
 * amount, slot and price from the black board, and `Deliver` works from these copies alone.
 */
#include "rewards/shop/BuyDailyPopup.h"

#include "engine/services/Log.h"
#include "game/common/BlackBoard.h"
#include "game/data/DataManager.h"
#include "game/progress/AlertManager.h"
#include "game/progress/PlayerManager.h"

namespace glimmora {

bool BuyDailyPopup::ShowOffer() {
  if (BlackBoard::DailyBuyItem == "CAT") {
    const CatData& cat = DataManager::Cat().Get(BlackBoard::BuyTargetCat);
    goods = cat.Cat;
    Cat->Sprite = cat.PortraitSprite;
    Label->SetKey(cat.NameTextKey);
  } else if (BlackBoard::DailyBuyItem == "EQUIP") {
    const EquipmentData& item = DataManager::Equipment().Get(BlackBoard::BuyTargetEquipment);
    goods = item.Equipment;
    Equipment->Sprite = item.Icon;
    Label->SetKey(item.EquipmentNameKey);
  } else {
    Log::Error("None Daily Shop Item");
    CloseDirectly();
    return false;
  }
  // `goods` holds one of the two kinds here, so exactly one picture is enabled.
  Cat->SetEnabled(std::holds_alternative<ECat>(goods));
  Equipment->SetEnabled(!Cat->IsEnabled());

  stock = {};
  slot = BlackBoard::DailyItemIndex;
  amount = BlackBoard::DailyItemAmount;
  Amount->Text = Format("x{0}", amount);
  starPrice = BlackBoard::DailyItemPrice;
  return true;
}

void BuyDailyPopup::Deliver() {
  Credit(goods, amount);
  // The buyer gets the goods either way. After a restock the slot number belongs to a new offer,
  // which must not be marked as sold out.
  if (stock.IsOnSale()) PlayerManager::Shop.UpdateDailyShopItemAsSoldOut(slot);
  AlertManager::Instance->ReadAll();
  OnSpendStar();
  OnDailyItemSoldout();
}

}  // namespace glimmora
