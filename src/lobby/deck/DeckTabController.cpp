/*
 * A tap is only announced through OnClickDeckTabButton; the page sets CurrentTab and fires
 * UpdateTabButtons, on which the tabs recolour and the switch shows the current tab's objects.
 */
#include "lobby/deck/DeckTabController.h"

#include "lobby/deck/LobbyDeckPageManager.h"

namespace glimmora {

void DeckTabViewer::UpdateButtonView(bool active) {
  Tab->Color = Icon->Color = Label->Color = active ? Color::White : Color::Grey;
}

void DeckTabController::Wake() {
  Button->OnClick.Add(this, &DeckTabController::OnClickButton);
  LobbyDeckPageManager::UpdateTabButtons.Add(this, &DeckTabController::UpdateTab);
}

void DeckTabController::OnClickButton() {
  if (TargetTab != CurrentTab) OnClickDeckTabButton(TargetTab);
}

void DeckSwitchController::Wake() {
  LobbyDeckPageManager::UpdateTabButtons.Add(this, &DeckSwitchController::ActiveCurrentTabObjects);
}

void DeckSwitchController::ActiveTabObjects(EDeckTab tab) {
  for (const DeckTabObjects& row : DeckTabs) {
    // Rows of the other tabs are switched off in the same pass.
    for (Node object : {row.View, row.Deck}) object->SetActive(row.Tab == tab);
  }
}

}  // namespace glimmora
