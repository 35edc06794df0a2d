#include "Studio.h"
#include "framework/ui/UIEvent.h"
#include "game/progress/PlayerManager.h"
#include "support/GameRig.h"

namespace glimmora {
namespace {

const Scenario mainPage("lobby_main", [](Studio& studio) {
  GameRig game(studio.Options());
  game.Boot();
  game.Wait(0.4);
  studio.Save("main");
  PlayerManager::Stage.CurrentStageNumber = 8;
  UIEvent::OpenPage("MAIN");
  game.Wait(1);
  studio.Save("main_8");
  game.Tap("DeckTab");
  game.Wait(0.15);
  studio.Save("main_slide");
});

}  // namespace
}  // namespace glimmora
