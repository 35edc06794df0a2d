#include "lobby/deck/DeckCurrentSelectedCatsDisplay.h"

#include "framework/audio/ZELKAudioManager.h"
#include "game/progress/PlayerManager.h"
#include "lobby/deck/Collectible.h"
#include "lobby/deck/LobbyDeckPageManager.h"

namespace glimmora {

void DeckCurrentCatSlotController::Setup(ECat cat) {
  const Collectible shown = Collectible::Of(cat);
  Icon->Sprite = shown.Picture;
  Back->Sprite = shown.Back;
  Level->Text = shown.LevelText();
}

void DeckCurrentSelectedCatsDisplay::Wake() {
  LobbyDeckPageManager::UpdateCatSlots.Add(this, &DeckCurrentSelectedCatsDisplay::UpdateCurrent);
}

void DeckCurrentSelectedCatsDisplay::UpdateCurrent() {
  const std::vector<ECat>& cats = PlayerManager::Deck.SelectedCats;
  if (arrayCat && *arrayCat != cats) ZELKAudioManager::Instance->PlaySFX("DECKINOUT");
  arrayCat = cats;
  for (size_t i = 0; i < Slots.size(); ++i) Slots[i]->Setup(cats[i]);
}

}  // namespace glimmora
