#pragma once

#include "framework/ui/ZELKPageManager.h"
#include "game/common/Enums.h"

namespace glimmora {

class DeckCatSlotController;
class DeckEquipmentSlotController;
class DeckScrollSlider;
class DeckTypeSlotController;

// The page "DECK": which slot of the collection is expanded, and the rules for putting a cat or an item to use.
class LobbyDeckPageManager : public ZELKPageManager {
 public:
  // The row of one element in the cats tab.
  struct CatDeckUI {
    EType Type{};
    Ref<DeckTypeSlotController> DeckTypeSlot;
    // The row makes them when it wakes, and the page takes them when it first opens.
    std::vector<Ref<DeckCatSlotController>> CatSlots;
  };

  // Everything that shows cats, items or the chosen tab redraws itself on these.
  static inline Event<> UpdateCatSlots, UpdateEquipmentSlots, UpdateTabButtons;
  // The cat picker has been asked for.
  static inline Event<> CatExchangeFinished;
  static inline Ref<DeckCatSlotController> CurrentExpandedCatSlot;
  static inline Ref<DeckEquipmentSlotController> CurrentExpandedEquipmentSlot;

  EDeckTab StartDeckTab = EDeckTab::Cats;
  // A row for each element, and a slot for each item.
  std::vector<CatDeckUI> CatDecks;
  std::vector<Ref<DeckEquipmentSlotController>> EquipmentDecks;
  Ref<DeckScrollSlider> CatScroll;

  void Initialize() override;
  void Setup() override;
  void OnBackButton() override;

  void RefreshToCatsTab() { OnClickDeckTabButton(EDeckTab::Cats); }
  void ResetScrollToTop();
  // The cat takes the place that the expanded slot's cat has in the deck.
  void ExchangeCat(ECat cat);

 private:
  void OnClickDeckTabButton(EDeckTab tab);
  void RefreshDeckPageTab(EDeckTab tab);
  void CloseExpand();

  void OnClickCatSlot(ECat cat);
  void OnClickUseCat(ECat cat);
  void OnClickCatInfoButton();
  void OnClickEquipmentSlot(EEquipment equipment);
  void OnClickUseEquipmentButton(EEquipment equipment);
  void OnClickEquipmentInfoButton();
  void OnClickEquippedEquipmentSlot(EEquipment equipment);
  void OnClickEquipmentPlusSlot();
};

}  // namespace glimmora
