#include "support/RewardDrivers.h"

namespace glimmora {

void RevealChest(GameRig& game) {
  game.AwaitPage("GACHA");
  game.TapWhenReady("ChestPage/Chest");
  const auto isComplete = [&] {
    if (game.IsShown("ChestPage/Reveals")) game.Tap("ChestPage/Anywhere");
    return game.IsShown("ChestPage/Confirm");
  };
  game.StepUntil(isComplete, "the chest's summary");
}

void OpenChest(GameRig& game) {
  RevealChest(game);
  game.TapWhenReady("ChestPage/Confirm");
}

}  // namespace glimmora
