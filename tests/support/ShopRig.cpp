/*
 * Boots a game straight into the shop and drives it from there by object paths. Choices scroll and
 * tap in the shop's list, answers go to whichever popup is on top, and the free functions serve
 * other rigs too.
 */
#include "support/ShopRig.h"

#include "framework/time/ZELKTimeManager.h"
#include "game/debug/TestManager.h"
#include "game/progress/PlayerManager.h"

namespace glimmora {

ShopRig::ShopRig(const RigOptions& options, const GameOptions& game) : GameRig(options) {
  Boot(game);
  EnterShop(*this);
}

void ShopRig::Choose(const std::string& path) {
  ScrollTo("ShopList/" + path);
  TapWhenReady("ShopList/" + path);
}

void ShopRig::Choose(const std::string& path, const std::string& popup) {
  Choose(path);
  AwaitPopup(popup);
}

void ShopRig::Answer(const std::string& button) {
  // Read before the tap, because the wait below must watch this popup and not one that opens after
  // it.
  const std::string popup = Popup();
  TapWhenReady(popup + "/" + button);
  StepUntil([&] { return !IsShown(popup); }, popup + " to close");
}

void ShopRig::SkipTo(DateTime time) {
  Clock.Now += time - ZELKTimeManager::ValidTime();
  Step();
}

void EnterShop(GameRig& game) {
  game.TapWhenReady("ShopTab");
  game.Wait(0.6);
}

void SetWealth(int stars, int rubies) {
  // The update takes a difference: with 120 stars owned, a wealth of 500 passes 380.
  PlayerManager::UpdateStar(stars - PlayerManager::Star);
  PlayerManager::UpdateRuby(rubies - PlayerManager::Ruby);
  TestManager::OnAddStar();
  TestManager::OnAddRuby();
}

}  // namespace glimmora
