/*
 * Answers the taps on tabs, slots and their buttons, which arrive as static events hooked up in
 * Initialize. A tap on a slot moves the expansion and marks a known cat or item as checked; the
 * deck itself changes through the use buttons, ExchangeCat and a tap on an equipped item. Each
 * such change is saved and announced by UpdateCatSlots or UpdateEquipmentSlots. Cats and equipment
 * each have their own expanded slot, null when none is open.
 */
#include "lobby/deck/LobbyDeckPageManager.h"

#include "framework/ui/UIEvent.h"
#include "game/common/BlackBoard.h"
#include "game/data/DataManager.h"
#include "game/debug/TestManager.h"
#include "game/progress/PlayerManager.h"
#include "lobby/deck/DeckCurrentEquippedDisplay.h"
#include "lobby/deck/DeckScrollSlider.h"
#include "lobby/deck/DeckSlotController.h"
#include "lobby/deck/DeckTabController.h"
#include "lobby/deck/DeckTypeSlotController.h"
#include "lobby/main/LobbyMainPageManager.h"
#include "lobby/popups/ExchangePopup.h"
#include "lobby/popups/LevelUpPopup.h"

namespace glimmora {

namespace {

// Null when no slot has the key. Both tap handlers use the result at once, so each cat or item
// that can be tapped needs a slot in its list.
template <class T, class Key>
Ref<T> FindBy(const std::vector<Ref<T>>& all, Key T::*field, Key key) {
  const auto found = std::ranges::find(all, key, [field](Ref<T> one) { return (*one).*field; });
  return found == all.end() ? nullptr : *found;
}

}  // namespace

void LobbyDeckPageManager::Initialize() {
  DeckTabController::OnClickDeckTabButton.Add(this, &LobbyDeckPageManager::OnClickDeckTabButton);
  DeckCatSlotController::OnClickDeckCatSlot.Add(this, &LobbyDeckPageManager::OnClickCatSlot);
  DeckCatSlotController::OnClickUseButton.Add(this, &LobbyDeckPageManager::OnClickUseCat);
  DeckCatSlotController::OnClickInfoPopupButton.Add(this, &LobbyDeckPageManager::OnClickCatInfoButton);
  DeckEquipmentSlotController::OnClickEquipmentSlot.Add(this, &LobbyDeckPageManager::OnClickEquipmentSlot);
  DeckEquipmentSlotController::OnClickUseEquipmentButton.Add(this, &LobbyDeckPageManager::OnClickUseEquipmentButton);
  DeckEquipmentSlotController::OnClickEquipmentInfoButton.Add(this, &LobbyDeckPageManager::OnClickEquipmentInfoButton);
  DeckCurrentEquipmentSlotController::OnClickEquippedEquipmentSlot.Add(
      this, &LobbyDeckPageManager::OnClickEquippedEquipmentSlot);
  DeckCurrentEquipmentSlotController::OnClickAddEquipmentSlot.Add(this,
                                                                  &LobbyDeckPageManager::OnClickEquipmentPlusSlot);

  for (CatDeckUI& deck : CatDecks) {
    deck.DeckTypeSlot->UpdateSkin();
    // Copies the refs, so slots that SetupSlots makes later are not in this list.
    deck.CatSlots = deck.DeckTypeSlot->Slot;
  }
  DeckTabController::CurrentTab = StartDeckTab;

  // A jump to another stage moves the unlock signs.
  for (Event<>* change : {&CatLevelUpPopup::OnCloseLevelUpPopup, &CatExchangePopup::UpdateCatDeckDisplay,
                          &TestManager::OnAddCat, &TestManager::OnJumpStage}) {
    // Passed on as one event, so its listeners, the cats on the planet among them, need not know
    // these sources.
    change->Add(this, [] { UpdateCatSlots(); });
  }
  for (Event<>* change :
       {&EquipmentLevelUpPopup::OnCloseLevelUpPopup, &EquipmentExchangePopup::OnFinishEquipmentExchangePopupClose,
        &TestManager::OnAddEquipment, &TestManager::OnJumpStage}) {
    change->Add(this, [] { UpdateEquipmentSlots(); });
  }
  LobbyMainPageManager::OnPlayGame.Add(this, &LobbyDeckPageManager::RefreshToCatsTab);
  LobbyMainPageManager::OnPlayGame.Add(this, &LobbyDeckPageManager::ResetScrollToTop);
}

void LobbyDeckPageManager::Setup() { RefreshDeckPageTab(DeckTabController::CurrentTab); }

void LobbyDeckPageManager::OnClickCatInfoButton() { UIEvent::OpenPopup("CATINFO"); }
void LobbyDeckPageManager::OnClickEquipmentInfoButton() { UIEvent::OpenPopup("EQUIPINFO"); }
void LobbyDeckPageManager::OnClickEquipmentPlusSlot() { UIEvent::OpenPopup("ADDEQSLOT"); }
void LobbyDeckPageManager::OnBackButton() { UIEvent::OpenPopup("QUIT"); }

void LobbyDeckPageManager::ResetScrollToTop() { CatScroll->Scroll->SetVerticalPosition(1); }

void LobbyDeckPageManager::OnClickDeckTabButton(EDeckTab tab) {
  DeckTabController::CurrentTab = tab;
  RefreshDeckPageTab(tab);
}

// The slots are redrawn and closed before the tabs switch. The expanded slots of both tabs are
// closed, whichever tab comes.
void LobbyDeckPageManager::RefreshDeckPageTab(EDeckTab tab) {
  (tab == EDeckTab::Cats ? UpdateCatSlots : UpdateEquipmentSlots)();
  CloseExpand();
  UpdateTabButtons();
}

void LobbyDeckPageManager::CloseExpand() {
  if (const auto slot = std::exchange(CurrentExpandedCatSlot, {})) slot->Shrink(true);
  if (const auto slot = std::exchange(CurrentExpandedEquipmentSlot, {})) slot->Shrink(true);
}

void LobbyDeckPageManager::OnClickCatSlot(ECat cat) {
  if (PlayerManager::Cat.IsKnown(cat)) PlayerManager::Deck.AddChecked(cat);
  const CatDeckUI& deck = *std::ranges::find(CatDecks, TypeOf(cat), &CatDeckUI::Type);
  const auto slot = FindBy(deck.CatSlots, &DeckCatSlotController::TargetCat, cat);
  // A tap fires no UpdateCatSlots, so the badge is taken off directly.
  slot->HideNew();

  // Emptied first: a tap on the open slot finds that slot in previous and just closes it, and a
  // tap on another leaves nothing expanded until the slide calls back.
  const auto previous = std::exchange(CurrentExpandedCatSlot, {});
  if (previous) previous->Shrink(false);
  if (previous != slot) {
    const TypeDataLibrary& types = DataManager::Type();
    // Turns the row's order into a scroll position, where 1 is the top: of five elements, order 0
    // goes to 1, order 1 to 1 - 1/4 = 0.75 and order 4 to 0.
    const float depth =
        static_cast<float>(types.Get(deck.Type).SortingOrder) / static_cast<float>(types.GetTypeLengthExceptNone() - 1);
    CatScroll->SlideTo(1 - depth, [slot] {
      slot->Expand();
      CurrentExpandedCatSlot = slot;
    });
  }
  PlayerManager::Save();
}

void LobbyDeckPageManager::OnClickEquipmentSlot(EEquipment equipment) {
  if (PlayerManager::Equipment.IsKnown(equipment)) PlayerManager::Deck.AddChecked(equipment);
  const auto slot = FindBy(EquipmentDecks, &DeckEquipmentSlotController::TargetEquipment, equipment);
  slot->HideNew();

  const auto previous = std::exchange(CurrentExpandedEquipmentSlot, {});
  if (previous) previous->Shrink(false);
  if (previous != slot) {
    slot->Expand();
    CurrentExpandedEquipmentSlot = slot;
  }
  PlayerManager::Save();
}

// The deck never holds two cats of one element.
void LobbyDeckPageManager::OnClickUseCat(ECat cat) {
  // With a cat of the same element in the deck there is nothing to choose: the new cat takes its
  // place.
  if (const auto sameElement = PlayerManager::Deck.GetSelectedCat(TypeOf(cat))) {
    PlayerManager::Deck.ExchangeCat(cat, *sameElement);
    UpdateCatSlots();
    PlayerManager::Save();
  } else {
    // Who leaves the deck is still to be chosen, so nothing is redrawn or saved here. The cat is
    // stored before the popup is asked for, so that it is already there when the popup opens.
    BlackBoard::CatToExchange = cat;
    UIEvent::OpenPopup("CATCHANGE");
    CatExchangeFinished();
  }
}

void LobbyDeckPageManager::ExchangeCat(ECat cat) {
  // Needs an expanded slot, since its cat is the one that leaves the deck.
  if (!CurrentExpandedCatSlot) return;
  PlayerManager::Deck.ExchangeCat(cat, CurrentExpandedCatSlot->TargetCat);
  PlayerManager::Save();
  UpdateCatSlots();
  CatExchangeFinished();
}

void LobbyDeckPageManager::OnClickUseEquipmentButton(EEquipment equipment) {
  if (PlayerManager::Deck.IsSelectedEquipment(equipment)) return;
  if (PlayerManager::Deck.HasAvailableSlot()) {
    PlayerManager::Deck.Equip(equipment);
    UpdateEquipmentSlots();
    PlayerManager::Save();
  } else {
    // With no free slot the item is stored for the popup and the deck stays as it is.
    BlackBoard::EquipmentToExchange = equipment;
    UIEvent::OpenPopup("EQUIPCHANGE");
  }
}

void LobbyDeckPageManager::OnClickEquippedEquipmentSlot(EEquipment equipment) {
  PlayerManager::Deck.Release(equipment);
  PlayerManager::Save();
  UpdateEquipmentSlots();
}

}  // namespace glimmora
