/*
 * Pictures the notice that appears while saving fails, over the settings, the main page, the shop,
 * the deck, a battle, both result pages and the chest page. It is one long run on one rig, so the
 * failure set on the store stays on from page to page.
 */
#include "Studio.h"
#include "framework/ui/UIEvent.h"
#include "game/common/BlackBoard.h"
#include "support/RewardDrivers.h"
#include "support/ShopRig.h"

namespace glimmora {
namespace {

// While saving fails, on the pages, a popup and a battle that the notice lies over.
const Scenario notice("save_notice", [](Studio& studio) {
  GameRig game(studio.Options());
  game.Boot();
  // Set after Boot, so the game starts with a working store.
  game.Store.Failing = Store::ETrouble::NoRoom;
  game.TapWhenReady("Settings");
  game.AwaitPopup("SETTINGS");
  game.Tap("SETTINGS/Music");
  game.Wait(0.2);
  studio.SaveInBothLanguages("notice_settings");
  game.PressBack();
  game.Wait(0.6);
  studio.SaveEveryWay(game, "notice_main");

  // Changes the kind of failure midway, so the pictures cover both.
  game.Store.Failing = Store::ETrouble::CannotWrite;
  EnterShop(game);
  studio.SaveInBothLanguages("notice_shop");
  game.TapWhenReady("DeckTab");
  game.Wait(0.6);
  studio.SaveInBothLanguages("notice_deck");

  game.TapWhenReady("MainTab");
  game.TapWhenReady("Play");
  // Waits for the player's turn instead of a fixed time, as the battle needs a while to get there.
  game.StepUntil(BlackBoard::AllowPuzzleLinkInput, "the player's turn");
  studio.SaveEveryWay(game, "notice_battle");

  ShowResult(game, "CLEAR", 7);
  FinishClearPage(game);
  studio.SaveInBothLanguages("notice_clear");
  ShowResult(game, "FAILED", 12);
  game.Wait(1.5);
  studio.SaveInBothLanguages("notice_failed");
  BlackBoard::ChestToOpen = EChest::Gold;
  UIEvent::OpenPage("GACHA");
  game.Wait(1);
  studio.SaveInBothLanguages("notice_chest");
});

}  // namespace
}  // namespace glimmora
