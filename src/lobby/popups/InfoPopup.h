#pragma once

#include "framework/ui/ZELKPopupBase.h"
#include "lobby/deck/DeckSlotController.h"
#include "lobby/popups/InfoPopupController.h"

namespace glimmora {

// Tells all about the cat or item of the slot that is expanded when it opens, and sells its next level.
template <class SlotController>
class InfoPopup : public ZELKPopupBase {
 public:
  // Each twin has its own.
  static inline Event<> OnSpendStar;

  Ref<ui::Button> CloseButton, LevelUpButton, UseButton;

 protected:
  virtual Ref<SlotController> ExpandedSlot() const = 0;
  virtual Event<>& RedrawEvent() const = 0;
  virtual void Redraw() = 0;
  // Spends the copies and opens the celebration.
  virtual void RaiseLevel(int need) = 0;

  Ref<SlotController> slot;

 private:
  void Setup() override;
  void OnPopupInEnd() override;
  void OnPopupOutStart() override;
  void OnClickLevelUpButton();
  void OnClickUseButton() { slot->OnClickUseByPopup(); }
};

extern template class InfoPopup<DeckCatSlotController>;
extern template class InfoPopup<DeckEquipmentSlotController>;

class CatInfoPopup : public InfoPopup<DeckCatSlotController> {
 public:
  Ref<CatInfoPopupController> Controller;

 private:
  Ref<DeckCatSlotController> ExpandedSlot() const override;
  Event<>& RedrawEvent() const override;
  void Redraw() override { Controller->UpdateViewer(slot->TargetCat); }
  void RaiseLevel(int need) override;
};

class EquipmentInfoPopup : public InfoPopup<DeckEquipmentSlotController> {
 public:
  Ref<EquipmentInfoPopupController> Controller;

 private:
  Ref<DeckEquipmentSlotController> ExpandedSlot() const override;
  Event<>& RedrawEvent() const override;
  void Redraw() override { Controller->UpdateViewer(slot->TargetEquipment); }
  void RaiseLevel(int need) override;
};

}  // namespace glimmora
