/*
 * Draws the daily slots and answers their buttons. UpdateSlot fills the viewer and keeps the offer
 * in the temp fields; a tap copies these to BlackBoard and then opens the purchase popup. Sold-out
 * state comes separately through SetAvailable, either from the shop controller or, after a sale,
 * from UpdateStock. The free slot keeps no offer and just opens its popup.
 */
#include "rewards/shop/DailyShopSlots.h"

#include "game/common/BlackBoard.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"
#include "rewards/common/RewardItem.h"
#include "rewards/shop/BuyDailyPopup.h"

namespace glimmora {

void DailyShopSlotViewer::Show(Sprite picture, Vec2 size, const std::string& nameKey, int amount) {
  Merchandise->Sprite = picture;
  Merchandise->Object().SetSize(size);
  Name->SetKey(nameKey);
  Amount->Text = ToCountString(amount);
}

void DailyShopSlotViewer::SetAvailable(bool available) {
  // Writes plain white back, not a remembered colour, so a graphic under Frame keeps no tint of
  // its own.
  for (Ref<Graphic> part : Frame->GetAllInChildren<Graphic>()) part->Color = available ? Color::White : Color::Grey;
  SoldOutMark->SetActive(!available);
}

void DailyShopItemController::Wake() {
  BuyButton->OnClick.Add(this, &DailyShopItemController::OnClickBuyButton);
  BuyDailyPopup::OnDailyItemSoldout.Add(this, &DailyShopItemController::UpdateStock);
}

void DailyShopItemController::UpdateSlot(ECat cat, int amount) {
  const CatData& data = DataManager::Cat().Get(cat);
  Viewer->Show(data.PortraitSprite, DataManager::Shop().DailyShopItemRate.CatImageSize, data.NameTextKey, amount);
  what = "C";
  tempCat = cat;
  // A cat's tier sets both its unit price and its back light; equipment has one price for all
  // items and the Normal light.
  Offer(amount, DataManager::Price().DailyShopItem.GetCatPrice(data.Tier), data.Tier);
}

void DailyShopItemController::UpdateSlot(EEquipment equipment, int amount) {
  const EquipmentData& data = DataManager::Equipment().Get(equipment);
  Viewer->Show(data.Icon, DataManager::Shop().DailyShopItemRate.EquipmentImageSize, data.EquipmentNameKey, amount);
  what = "E";
  tempEq = equipment;
  Offer(amount, DataManager::Price().DailyShopItem.GetEquipmentPrice(), ETier::Normal);
}

void DailyShopItemController::Offer(int amount, Payment unitPrice, ETier light) {
  tempAmount = amount;
  // The price is for the whole offer: 3 copies at 500 each cost 1500. A product too large for an
  // int stops at the limit instead of wrapping to a negative price.
  tempPrice = SaturatingMultiply(amount, unitPrice.Amount);
  Viewer->Price->Text = std::to_string(tempPrice);
  Viewer->BackLight->Sprite = DataManager::Tier().Get(light).BackLight;
}

void DailyShopItemController::SetAvailable(bool available) {
  BuyButton->Interactable = available;
  Viewer->SetAvailable(available);
}

// Each slot hears of a sale in any slot and rereads its own entry, so TempIndex must match the
// entry's position in Item. Without a saved stock the slot is unavailable.
void DailyShopItemController::UpdateStock() {
  const auto& stock = PlayerManager::Shop.DailyShopSaveData;
  SetAvailable(stock && !stock->Item.at(TempIndex).IsSoldOut);
}

void DailyShopItemController::OnClickBuyButton() {
  if (what == "C") {
    BlackBoard::DailyBuyItem = "CAT";
    BlackBoard::BuyTargetCat = tempCat;
  } else if (what == "E") {
    BlackBoard::DailyBuyItem = "EQUIP";
    BlackBoard::BuyTargetEquipment = tempEq;
  }
  // The amount, total price and index must be in place before the popup opens, since OpenPopup
  // passes nothing but a name.
  BlackBoard::DailyItemAmount = tempAmount;
  BlackBoard::DailyItemPrice = tempPrice;
  BlackBoard::DailyItemIndex = TempIndex;
  UIEvent::OpenPopup("BUYDAILY");
}

void DailyShopFreeItemController::Wake() { FreeButton->OnClick.Add(this, &DailyShopFreeItemController::OnClick); }

void DailyShopFreeItemController::UpdateSlot(ECurrency currency, int amount) {
  const Sprite icon = DataManager::Shop().DailyChestItemRate.GetIcon(currency);
  // Any currency other than Ruby is labelled as stars.
  Viewer->Show(icon, icon.Size(), currency == ECurrency::Ruby ? "RUBY" : "STAR", amount);
}

void DailyShopFreeItemController::SetAvailable(bool available) {
  FreeButton->Interactable = available;
  Viewer->SetAvailable(available);
}

void DailyShopFreeItemController::OnClick() { UIEvent::OpenPopup("FREEAD"); }

}  // namespace glimmora
