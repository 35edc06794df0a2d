/*
 * Shows the deck's cats in a row of slots, refreshed when the page's cat event fires.
 * UpdateCurrent compares the deck with the copy last shown only to decide on the sound; it then
 * sets up the slots in either case, since a level can change while the cats stay the same.
 */
#include "lobby/deck/DeckCurrentSelectedCatsDisplay.h"

#include "framework/audio/ZELKAudioManager.h"
#include "game/progress/PlayerManager.h"
#include "lobby/deck/Collectible.h"
#include "lobby/deck/LobbyDeckPageManager.h"

namespace glimmora {

void DeckCurrentCatSlotController::Setup(ECat cat) {
  const Collectible shown = Collectible::Of(cat);
  SetSprite(shown.Picture);
  Back->Sprite = shown.Back;
  Level->Text = shown.LevelText();
}

void DeckCurrentCatSlotController::SetSprite(Sprite sprite) {
  Icon->SetEnabled(static_cast<bool>(sprite));
  Icon->Sprite = sprite;
}

void DeckCurrentSelectedCatsDisplay::Wake() {
  LobbyDeckPageManager::UpdateCatSlots.Add(this, &DeckCurrentSelectedCatsDisplay::UpdateCurrent);
}

void DeckCurrentSelectedCatsDisplay::UpdateCurrent() {
  const std::vector<ECat>& cats = PlayerManager::Deck.SelectedCats;
  if (!init) {
    UpdateCurrentCatsArray();
    init = true;
  } else if (arrayCat != cats) {
    // Vectors compare by position, so two cats that swap places also play the sound.
    ZELKAudioManager::Instance->PlaySFX("DECKINOUT");
    UpdateCurrentCatsArray();
  }
  // The deck must hold at least as many cats as the bar has slots, because the index is not
  // checked.
  for (size_t i = 0; i < Slots.size(); ++i) Slots[i]->Setup(cats[i]);
}

void DeckCurrentSelectedCatsDisplay::UpdateCurrentCatsArray() { arrayCat = PlayerManager::Deck.SelectedCats; }

}  // namespace glimmora
