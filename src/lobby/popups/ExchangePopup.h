#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/ZELKPopupBase.h"

namespace glimmora {

class DeckCurrentCatSlotController;
class DeckCurrentEquipmentSlotViewer;

// Asks which place of the deck a cat or an item is to take.
class ExchangePopup : public ZELKPopupBase {
 public:
  // The one that is to come in.
  Ref<ui::Image> Ready;
  std::vector<Ref<ui::Button>> ExchangeButtons;
  Ref<ui::Button> CloseButton;

 protected:
  void OnPopupInEnd() override;
  void Offer(Sprite incoming);
  // After a change to the deck.
  void SaveAndClose();

  virtual void UpdatePlaces() = 0;
  virtual void OnClickPlace(int index) = 0;
};

class CatExchangePopup : public ExchangePopup {
 public:
  // The popup has closed, with or without a change.
  static inline Event<> UpdateCatDeckDisplay;

  std::vector<Ref<DeckCurrentCatSlotController>> SelectedCats;

 private:
  void Setup() override;
  void OnPopupOutEnd() override { UpdateCatDeckDisplay(); }
  void UpdatePlaces() override;
  void OnClickPlace(int index) override;
};

// Also offers the next slot for sale, and puts the item there once it is bought.
class EquipmentExchangePopup : public ExchangePopup {
 public:
  static inline Event<> OnFinishEquipmentExchangePopupClose;

  std::vector<Ref<DeckCurrentEquipmentSlotViewer>> EquippedEquipment;

 private:
  void Setup() override;
  void OnPopupInEnd() override;
  void OnPopupOutEnd() override { OnFinishEquipmentExchangePopupClose(); }
  void UpdatePlaces() override;
  void OnClickPlace(int index) override;
  void CheckNewEquipmentSlot();
};

}  // namespace glimmora
