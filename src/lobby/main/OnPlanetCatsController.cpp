/*
 * Gives each cat in the deck its picture on the planet, both when the main page is set up and when
 * UpdateCatSlots fires.
 */
#include "lobby/main/OnPlanetCatsController.h"

#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"
#include "lobby/deck/LobbyDeckPageManager.h"
#include "lobby/main/LobbyMainPageManager.h"

namespace glimmora {

void OnPlanetCatsController::Wake() {
  LobbyDeckPageManager::UpdateCatSlots.Add(this, &OnPlanetCatsController::UpdateCats);
  LobbyMainPageManager::OnStartSetupLobbyMainPage.Add(this, &OnPlanetCatsController::UpdateCats);
}

void OnPlanetCatsController::UpdateCats() {
  const auto& deck = PlayerManager::Deck.SelectedCats;
  // The viewer needs an image for each cat in the deck; images beyond that keep their sprites.
  for (int index = 0; index < std::ssize(deck); ++index)
    Viewer->UpdateCats(index, DataManager::Cat().Get(deck[index]).PortraitSprite);
}

}  // namespace glimmora
