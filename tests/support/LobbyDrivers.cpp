/*
 * Drives the lobby's shop and deck by tapping controls by name, as a player would. The openers go
 * to the right tab, bring the control into reach, tap it and leave the popup open; Conclude then
 * presses a button of it and clears whatever follows.
 */
#include "support/LobbyDrivers.h"

#include "game/progress/PlayerManager.h"
#include "support/RewardDrivers.h"
#include "support/ShopRig.h"

namespace glimmora {
namespace {

void TapInList(GameRig& game, const std::string& path) {
  // Scrolling comes first only when something covers the control or it is out of view.
  if (!game.CanTap(game.Find(path))) game.ScrollTo(path);
  game.TapWhenReady(path);
}

void EnterDeck(GameRig& game, const std::string& tab) {
  game.TapWhenReady("DeckTab");
  // A change of tab closes the slot that was left open over its neighbours.
  game.TapWhenReady(tab == "CatsTab" ? "EquipmentTab" : "CatsTab");
  game.TapWhenReady(tab);
}

}  // namespace

void OpenOffer(GameRig& game, const std::string& offer) {
  EnterShop(game);
  TapInList(game, "ShopList/" + offer);
  game.AwaitPopup(game.Popup());
}

void Conclude(GameRig& game, const std::string& button) {
  game.TapWhenReady(game.Popup() + "/" + button);
  game.Wait(0.5);
  while (game.Page() == "GACHA") OpenChest(game);
  // Closing one popup may uncover or bring another, so it presses back until none is left.
  while (!game.Popup().empty()) {
    game.PressBack();
    game.Wait(0.5);
  }
}

void ChooseInDeck(GameRig& game, const std::string& tab, const std::string& slot, const std::string& button) {
  EnterDeck(game, tab);
  TapInList(game, slot + "/Card");
  game.Wait(0.5);
  game.TapWhenReady(slot + "/" + button);
  game.AwaitPopup(game.Popup());
}

void OpenSlotOffer(GameRig& game) {
  EnterDeck(game, "EquipmentTab");
  // The count serves as the index of the next place: with 3 slots available it taps Place3.
  game.TapWhenReady("EquipmentBar/Place" + std::to_string(PlayerManager::Deck.AvailableEquipmentSlotCount));
  game.AwaitPopup("ADDEQSLOT");
}

}  // namespace glimmora
