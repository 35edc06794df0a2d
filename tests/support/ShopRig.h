#pragma once

#include "support/GameRig.h"

namespace glimmora {

// The game of a player who is in the shop.
class ShopRig : public GameRig {
 public:
  explicit ShopRig(const RigOptions& options = {}, const GameOptions& game = {});

  // Scrolls to something in the shop's list and taps it.
  void Choose(const std::string& path);
  // The same, and waits for its popup.
  void Choose(const std::string& path, const std::string& popup);
  // Presses a button of the topmost popup, and waits until that is gone.
  void Answer(const std::string& button);
  // Moves the clock to the start of a later second.
  void SkipTo(DateTime time);
};

void EnterShop(GameRig& game);
// What the player owns, as the counters then show it.
void SetWealth(int stars, int rubies);

}  // namespace glimmora
