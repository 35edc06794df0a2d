/*
 * Wake fills Skin and makes the slots but draws no skin; that waits for UpdateSkin, which the deck
 * page calls when it initializes, after the row has woken.
 */
#include "lobby/deck/DeckTypeSlotController.h"

#include "game/data/DataManager.h"
#include "lobby/deck/DeckSlotController.h"

namespace glimmora {

void DeckTypeSlotViewer::UpdateSkin(const CatTypeInventoryFrameSkin& skin) {
  Ribbon->Sprite = skin.RibbonTag;
  for (Ref<ui::Image> strap : RibbonStraps) strap->Sprite = skin.RibbonStrap;
  Frame->Sprite = skin.Frame;
  for (Ref<ui::Image> icon : Icons) icon->Sprite = skin.Icon;
  Title->SetKey(skin.TextKey);
}

void DeckTypeSlotController::Wake() {
  Skin = DataManager::Type().GetInventoryFrame(Skin.Type);
  SetupSlots();
}

void DeckTypeSlotController::UpdateSkin() { Viewer->UpdateSkin(Skin); }

void DeckTypeSlotController::SetupSlots() {
  for (Node child : SlotLayout->Children()) child->Destroy();
  Slot.clear();

  const std::vector<const CatData*> cats = DataManager::Cat().Get(Skin.Type);
  for (const CatData* cat : cats) {
    // Slot.size() is the number made so far, hence the clear above. Three cats stand at 0, 0.5 and
    // 1; a lone cat gets 0.5, which also avoids a division by zero.
    const float x = cats.size() > 1 ? static_cast<float>(Slot.size()) / static_cast<float>(cats.size() - 1) : 0.5f;
    const Node slot = SlotLayout->Instantiate(DeckCatSlotTemplate, ToString(cat->Cat));
    slot->AnchorMin = slot->AnchorMax = {x, 0.5f};
    slot->AnchoredPosition = {0, 0};
    Slot.emplace_back(slot->Get<DeckCatSlotController>())->TargetCat = cat->Cat;
  }
}

}  // namespace glimmora
