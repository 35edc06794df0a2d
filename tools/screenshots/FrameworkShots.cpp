/*
 * Pictures the loading screen, the quit popup, popups stacked on each other, and the placeholder
 * ad. Popups are opened by name through UIEvent instead of by tapping a button, and Open returns
 * once the named one is up. AddNotice adds popups of the script's own to the game's library, so
 * they open the same way.
 */
#include "Studio.h"
#include "framework/ads/AdSystem.h"
#include "framework/ui/ZELKPopupLibrary.h"
#include "scenes/widgets/Widgets.h"
#include "support/GameRig.h"

namespace glimmora {
namespace {

void Open(GameRig& game, const std::string& popup) {
  UIEvent::OpenPopup(popup);
  game.AwaitPopup(popup);
}

// Small enough to leave the popup below it in view.
void AddNotice(GameRig& game, const std::string& name, Backdrop backdrop, Vec2 position) {
  // The library keeps this template and builds from it when the popup opens, so it holds copies of
  // its arguments.
  const auto build = [=](Node root) {
    Popup<ZELKPopupBase>(root, backdrop);
    Text(Picture(PopupBody(root), "ui/window").Size(640, 400).At(position.x, position.y), name);
  };
  game.The<ZELKPopupLibrary>().PopupWindows.push_back({.name = name, .Template = build});
}

const Scenario loading("framework_loading", [](Studio& studio) {
  GameRig game(studio.Options());
  game.Launch();
  game.Wait(1);
  studio.SaveInBothLanguages("loading");
});

const Scenario popups("framework_popups", [](Studio& studio) {
  GameRig game(studio.Options());
  game.Boot();
  Open(game, "QUIT");
  studio.SaveEveryWay(game, "quit_popup");

  AddNotice(game, "BLURRED", Backdrop::Blur, {-200, -500});
  AddNotice(game, "DARKENED", Backdrop::Black, {200, -750});
  Open(game, "BLURRED");
  studio.Save("stacked_popups_blur");
  // Opens over BLURRED and QUIT, which are both still open. The different offsets keep the two
  // notices from covering each other.
  Open(game, "DARKENED");
  studio.Save("stacked_popups_black");
});

const Scenario ad("framework_placeholder_ad", [](Studio& studio) {
  GameRig game(studio.Options());
  game.Boot({.PlaceholderAds = true});
  AdSystem::Instance->ShowRewardedAd({});
  game.Wait(0.5);
  studio.SaveEveryWay(game, "placeholder_ad");
  // Lets the ad run to its end, as the pictures above were taken half a second in.
  game.Wait(3);
  studio.SaveInBothLanguages("placeholder_ad_done");
});

}  // namespace
}  // namespace glimmora
