/*
 * Pictures the main page, the tutorial, the settings and language popups, and the debug panel.
 * Scripts that start with Launch meet the tutorial first, while those that start with Boot go
 * straight on to the main page. Waits of fixed length are for animations, and AwaitPopup or
 * TapWhenReady are for things that must be there before the next tap.
 */
#include "Studio.h"
#include "framework/ui/UIEvent.h"
#include "game/progress/PlayerManager.h"
#include "support/GameRig.h"

namespace glimmora {
namespace {

void ShowStage(GameRig& game, int stage) {
  // Set before the page is opened, so that the page shows this stage.
  PlayerManager::Stage.CurrentStageNumber = stage;
  UIEvent::OpenPage("MAIN");
  game.Wait(0.9);
}

const Scenario mainPage("lobby_main", [](Studio& studio) {
  GameRig game(studio.Options());
  game.Boot();
  game.Wait(0.4);
  studio.SaveEveryWay(game, "main");

  PlayerManager::Deck.SelectedCats = {ECat::LightLegendCat, ECat::DarkEpicCat, ECat::IceRareCat, ECat::FireLegendCat};
  ShowStage(game, 28);
  studio.Save("main_elite_stage");
  ShowStage(game, 1240);
  studio.Save("main_boss_stage");

  game.Tap("DeckTab");
  // Short enough to catch the pages halfway through their slide.
  game.Wait(0.15);
  studio.Save("main_sliding");
});

const Scenario tutorial("lobby_tutorial", [](Studio& studio) {
  GameRig game(studio.Options());
  game.Launch();
  game.AwaitPopup("TUTORIAL");
  studio.SaveEveryWay(game, "tutorial_first");
});

const Scenario settings("lobby_settings", [](Studio& studio) {
  GameRig game(studio.Options());
  game.Boot();
  game.Tap("Settings");
  // The tap waits for the popup and also presses Music, so the pictures show the state after that
  // press.
  game.TapWhenReady("SETTINGS/Music");
  studio.SaveEveryWay(game, "settings");

  game.Tap("SETTINGS/Language");
  game.AwaitPopup("LANGUAGE");
  studio.Save("language");
  // The other screens are saved without SaveEveryWay, because the Korean picture comes from
  // pressing the popup's own button below.
  studio.SaveOnOtherScreens(game, "language");
  game.Tap("LANGUAGE/Korean");
  game.Wait(0.3);
  studio.Save("language_korean");
  game.Tap("LANGUAGE/Close");

  game.TapWhenReady("SETTINGS/Tutorial");
  game.AwaitPopup("TUTORIAL");
  // The game has been in Korean since the tap on LANGUAGE/Korean. This call sets both languages
  // itself, so it does not matter which one was on.
  studio.SaveInBothLanguages("tutorial");
});

// At the size that the layouts are drawn for, and at its own scale.
const Scenario fullSize("lobby_full", [](Studio& studio) {
  GameRig game(studio.Options({1440, 2880}));
  game.Launch();
  game.AwaitPopup("TUTORIAL");
  studio.Save("tutorial_first_full");
  game.Tap("TUTORIAL/Confirm");
  // Waits until the tutorial has gone, so that it is not in the picture of the main page.
  game.AwaitPopup("");
  game.Wait(0.4);
  studio.Save("main_full");
  game.Tap("Settings");
  game.AwaitPopup("SETTINGS");
  studio.Save("settings_full");
  game.Tap("SETTINGS/Language");
  game.AwaitPopup("LANGUAGE");
  studio.Save("language_full");
});

const Scenario debugPanel("lobby_debug_panel", [](Studio& studio) {
  GameRig game(studio.Options());
  game.Boot({.DebugPanel = true});
  game.Tap("Settings");
  game.Wait(1);
  studio.Save("debug_switch");
  game.PressBack();
  // The handles are tapped only after the settings popup has closed.
  game.AwaitPopup("");
  for (const char* handle : {"FoldLobby", "FoldBattle", "FoldResult"}) game.TapWhenReady(handle);
  game.Wait(0.3);
  studio.Save("debug_panel");
});

}  // namespace
}  // namespace glimmora
