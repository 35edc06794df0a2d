#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/ZELKPopupBase.h"

namespace glimmora {

class DeckCurrentCatSlotController;

// Asks which place of the deck a cat or an item is to take.
class ExchangePopup : public ZELKPopupBase {
 public:
  std::vector<Ref<ui::Button>> ExchangeButtons;
  Ref<ui::Button> CloseButton;

 protected:
  // Each exchange button picks its place by index.
  void BindButtons(std::function<void(int)> onClickPlace);
  // Shows the one that is to come in.
  static void Offer(ui::Image& ready, Sprite incoming);
  // After a change to the deck: shows it without the one that came in, and closes.
  void SaveAndClose(ui::Image& ready, const std::function<void()>& update);
};

class CatExchangePopup : public ExchangePopup {
 public:
  // The popup has closed, with or without a change.
  static inline Event<> UpdateCatDeckDisplay;

  Ref<ui::Image> ReadyCat;
  std::vector<Ref<DeckCurrentCatSlotController>> SelectedCats;

 private:
  void Setup() override;
  void OnPopupInEnd() override;
  void OnPopupOutEnd() override { UpdateCatDeckDisplay(); }
  void UpdateCats();
  void OnClickCat(int index);
};

// Also offers the next slot for sale, and puts the item there once it is bought.
class EquipmentExchangePopup : public ExchangePopup {
 public:
  static inline Event<> OnFinishEquipmentExchangePopupClose;

  Ref<ui::Image> ReadyEquipment;
  // One of each for every slot position; the level stands on a plate that hides with it.
  std::vector<Ref<ui::Image>> EquippedEquipmentSlotFrame, EquippedEquipment;
  std::vector<Ref<ui::Label>> EquippedEquipmentLevel;
  // Over slot positions 2 and 3, each with its price; the padlock is over position 3.
  std::vector<Node> Plus;
  std::vector<Ref<ui::Label>> Price;
  Node Padlock;

 private:
  void Setup() override;
  void OnPopupInEnd() override;
  void OnPopupOutEnd() override { OnFinishEquipmentExchangePopupClose(); }
  void UpdateEquipment();
  // The slot that is for sale, and which of the "+" marks stands over it.
  void OfferSlot(int slot, int mark);
  void OnClickSlot(int index);
  void CheckNewEquipmentSlot();
};

}  // namespace glimmora
