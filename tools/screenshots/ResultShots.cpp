/*
 * Pictures what follows a battle: the reward cards after a clear, the boss clear, the failed page
 * with its ad rewards, and the opening of chests. ShowResult brings up a result page for a given
 * stage, and the chest pages are opened through BlackBoard and UIEvent. Most waits are chosen to
 * stop at a certain moment of an animation, so changing one changes what the picture shows.
 */
#include "Studio.h"
#include "framework/ui/UIEvent.h"
#include "game/common/BlackBoard.h"
#include "game/progress/PlayerManager.h"
#include "rewards/chests/GachaPageManager.h"
#include "support/RewardDrivers.h"

namespace glimmora {
namespace {

const Scenario cards("result_cards", [](Studio& studio) {
  GameRig game(studio.Options());
  game.Boot();
  ShowResult(game, "CLEAR", 7);
  game.Wait(0.8);
  studio.SaveEveryWay(game, "clear_dealt");
  game.Tap("Card1/Faces");
  game.Wait(0.5);
  studio.Save("clear_tokens");
  // Long enough for the picked card's reward to play out. The picture before it was taken halfway.
  game.Wait(3);
  studio.SaveEveryWay(game, "clear_picked");

  ShowResult(game, "CLEAR", 28);
  game.TapWhenReady("Card0/Faces");
  game.TapWhenReady("Card2/Ad");
  game.Wait(0.3);
  studio.Save("clear_elite");
  game.Wait(3.6);
  studio.Save("clear_keys_full");
  OpenChest(game);

  ShowResult(game, "CLEAR", 9, 10);
  FinishClearPage(game);
  studio.SaveEveryWay(game, "clear_repeat");
});

const Scenario boss("result_boss", [](Studio& studio) {
  GameRig game(studio.Options());
  game.Boot();
  ShowResult(game, "CLEAR", 5);
  game.Wait(1.2);
  studio.SaveEveryWay(game, "clear_boss");
  game.Tap("OpenChest");
  // Catches the page while it is leaving for the chest.
  game.Wait(0.45);
  studio.Save("clear_boss_leaving");
});

const Scenario failed("result_failed", [](Studio& studio) {
  GameRig game(studio.Options());
  game.Boot();
  ShowResult(game, "FAILED", 12);
  game.Wait(1.5);
  studio.SaveEveryWay(game, "failed");
  game.Tap("BuffCard/Ad");
  game.Wait(1.5);
  game.Tap("StarCard/Ad");
  game.Wait(0.5);
  studio.SaveInBothLanguages("failed_rewarded");

  // Leaves the failed page before the deck changes, so the next result page is built with the new
  // cats.
  UIEvent::OpenPage("MAIN");
  PlayerManager::Deck.SelectedCats = {ECat::LightLegendCat, ECat::DarkRareCat, ECat::IceEpicCat, ECat::FireEpicCat};
  ShowResult(game, "FAILED", 15);
  game.Wait(1.5);
  studio.SaveEveryWay(game, "failed_boss");
});

const Scenario chest("result_chest", [](Studio& studio) {
  GameRig game(studio.Options());
  game.Boot();
  PlayerManager::Stage.HighestStageNumber = 40;
  // Set before GACHA opens, as the page takes its chest from here.
  BlackBoard::ChestToOpen = EChest::Legend;
  UIEvent::OpenPage("GACHA");
  game.Wait(1);
  studio.SaveEveryWay(game, "chest_closed");
  game.Tap("ChestPage/Chest");
  game.StepUntil([&] { return game.IsShown("Reveals"); });

  // The chest shows one gift at a time, and each tap on Anywhere leads to the next. A legend gift
  // is first saved veiled, and then needs 2.9 seconds more to be revealed.
  for (const GiftData& gift : game.The<GachaPageManager>().Gifts()) {
    game.Wait(0.45);
    if (gift.Legend) {
      studio.Save("chest_legend_veiled");
      game.Wait(2.9);
    }
    const char* kinds[] = {"", "currency", "cat", "equipment"};
    // The index of the reward's variant picks the name, so a cat, at index 2, gives chest_cat.
    // Gifts of one kind share a file name, so the last of them is the one that stays.
    studio.SaveInBothLanguages(std::string("chest_") + (gift.Legend ? "legend" : kinds[gift.Reward.index()]));
    game.Tap("Anywhere");
  }
  game.Wait(3);
  studio.SaveEveryWay(game, "chest_summary");

  BlackBoard::ChestToOpen = EChest::Normal;
  // The gifts differ from one opening to the next, so the page is opened again until the first
  // gift is a currency, which the picture below is meant to show.
  do {
    UIEvent::OpenPage("GACHA");
  } while (!std::holds_alternative<ECurrency>(game.The<GachaPageManager>().Gifts().front().Reward));
  game.TapWhenReady("ChestPage/Chest");
  game.Wait(3.4);
  studio.SaveEveryWay(game, "chest_currency");

  UIEvent::OpenPage("GACHA");
  RevealChest(game);
  game.Wait(0.4);
  studio.Save("chest_summary_small");
});

}  // namespace
}  // namespace glimmora
