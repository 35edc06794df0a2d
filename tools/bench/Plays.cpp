/*
 * Drives whole stretches of play through a rig, by taps, popup events and finger input, and waits
 * for the page or popup that each step leads to. A tour swaps the rig's frame hook for one that
 * ticks off each page and popup seen, goes through lobby and results in two languages, then
 * through the battles, and puts the old hook back. The parts run in sequence on one game, so each
 * has to leave it where the next one starts, mostly at the page "MAIN". Most state sits in statics
 * such as PlayerManager and BlackBoard, so what one part sets there is still set for the next.
 */
#include "Plays.h"

#include "battle/Grid.h"
#include "engine/services/Input.h"
#include "engine/ui/ScrollView.h"
#include "framework/localization/ZELKLocalizationManager.h"
#include "framework/ui/UIEvent.h"
#include "framework/ui/ZELKPageController.h"
#include "framework/ui/ZELKPopupLibrary.h"
#include "game/common/BlackBoard.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"
#include "support/RewardDrivers.h"
#include "support/ShopRig.h"

namespace glimmora {
namespace {

using enum ECat;
using enum EEquipment;

// Cells on one diagonal share an element and neighbours in a row differ: {2, 3} takes index 5 and
// {3, 3} wraps to 0.
void FillField(SkillRig& game) {
  game.ClearField();
  for (int y = 0; y < FieldRowCount; ++y) {
    for (int x = 0; x < ColumnCount; ++x) game.Place({x, y}, SkillRig::ToughHP, EEnemy::Soldier, Elements[(x + y) % 6]);
  }
}

void ReturnToLobby(BattleRig& game) {
  game.GoHome();
  game.AwaitPage("MAIN");
}

// The popup must already be on its way. Returns only once no popup is left, so that the next tap
// does not land on this one.
void Glance(GameRig& game, const std::string& popup) {
  game.AwaitPopup(popup);
  game.Wait(0.3);
  UIEvent::CloseAllPopups();
  game.AwaitPopup("");
  game.Wait(0.3);
}

void TourShop(GameRig& game) {
  EnterShop(game);
  const std::pair<std::string, const char*> offers[] = {{"DailyFree", "FREEAD"},          {"Daily0", "BUYDAILY"},
                                                        {"ChestInfo", "CHESTINFO"},       {"LegendChest", "BUYCHEST"},
                                                        {"rubies_hoard", "TESTPURCHASE"}, {"stars_large", "BUYSTAR"}};
  for (const auto& [offer, popup] : offers) {
    game.ScrollTo("ShopList/" + offer);
    game.TapWhenReady("ShopList/" + offer);
    Glance(game, popup);
  }
}

void Choose(GameRig& game, const std::string& slot, const std::string& button) {
  // Only a slot inside a scroll view can be out of sight; scrolling for any other would have no
  // view to move.
  if (game.Find(slot)->GetInParents<ui::ScrollView>()) game.ScrollTo(slot + "/Card");
  game.TapWhenReady(slot + "/Card");
  game.TapWhenReady(slot + "/" + button);
}

// `kind` is the prefix of the popup names: "CAT" gives CATINFO, CATLVUP and CATCHANGE. The info
// popup has no glance of its own, since its button is the way to the next one.
void TourCollection(GameRig& game, const std::string& kind, const std::string& toLevelUp, const std::string& toUse) {
  Choose(game, toLevelUp, "LevelUp");
  game.TapWhenReady(kind + "INFO/LevelUp");
  Glance(game, kind + "LVUP");
  Choose(game, toUse, "Use");
  Glance(game, kind + "CHANGE");
}

void TourDeck(GameRig& game) {
  // Written anew in each language's pass, so the second one also finds level 1 and a stack of 50,
  // whatever the first has spent.
  const InventoryItemStatus owned{.Known = true, .Level = 1, .Stack = 50};
  for (auto& row : PlayerManager::Cat.Rows) row.Status = owned;
  for (auto& row : PlayerManager::Equipment.Rows) row.Status = owned;
  // Neither Paint nor Flame is among these, so both are still to be found under the items that are
  // not in use.
  PlayerManager::Deck.EquippedEquipments = {Gun, Battery};
  game.TapWhenReady("DeckTab");
  game.Wait(1);
  game.TapWhenReady("CatsTab");
  TourCollection(game, "CAT", "FireRareCat", "DarkLegendCat");
  game.TapWhenReady("EquipmentTab");
  TourCollection(game, "EQUIP", "Items/Paint", "Items/Flame");
}

void TourLobby(GameRig& game) {
  SetWealth(100'000, 10'000);
  for (const char* popup : {"TUTORIAL", "SETTINGS", "LANGUAGE", "QUIT", "ADDEQSLOT", "LACKOFRUBY", "LACKOFSTAR"}) {
    UIEvent::OpenPopup(popup);
    Glance(game, popup);
  }
  TourShop(game);
  TourDeck(game);
  game.TapWhenReady("MainTab");
  game.Wait(1);
}

void TourBattles(SkillRig& game) {
  for (ECat cat : {FireLegendCat, ToxicEpicCat, IceRareCat, WindLegendCat, LightEpicCat, DarkLegendCat}) {
    game.Enter({.Cats = {cat}, .Items = {Flame, Paint, Charger, Gun}}, 18);
    game.Cast(DataManager::Cat().Get(cat).Skills.front().Skill);
    game.SkipTurn();
    game.StartBossBattle(TypeOf(cat), 20);
    game.SkipTurn();
    ReturnToLobby(game);
  }
  PlayHeaviestMoment(game, [&] { game.Step(); });
  // The heaviest moment stops at the enemies' turn with the field full. The tap waits for that
  // battle to be lost, which also shows the failed page.
  game.TapWhenReady("FailedPage/Home");
  PlayerManager::Stage.CurrentStageNumber = 3;
  PlayNextStage(game);
}

void TourResults(GameRig& game) {
  ShowResult(game, "FAILED", 12);
  game.TapWhenReady("FailedPage/Home");
  game.AwaitPage("MAIN");
  ShowResult(game, "CLEAR", 40);
  FinishClearPage(game);
  BlackBoard::ChestToOpen = EChest::Legend;
  UIEvent::OpenPage("GACHA");
  OpenChest(game);
  game.AwaitPage("MAIN");
}

}  // namespace

void PlayHeaviestMoment(SkillRig& game, const std::function<void()>& frame) {
  game.Enter({.Cats = {FireLegendCat}, .Items = {Arrow, Poison, Dice, Gun}, .Level = 30});
  FillField(game);
  // One letter everywhere, so that a single link can take in the whole board.
  game.FillBoard('T');
  // Steps the game by itself and not through `frame`, so a caller that measures does not count the
  // set-up.
  game.Wait(1);

  Input::Press(Bot::ScreenPointOf({0, 0}));
  for (int y = 0; y < BoardRowCount; ++y) {
    for (int x = 0; x < ColumnCount; ++x) {
      // The finger goes as a snake, since a link needs neighbours: row 0 runs left to right and
      // ends at ColumnCount - 1, where row 1 begins and runs back.
      Input::Move(Bot::ScreenPointOf({y % 2 == 0 ? x : ColumnCount - 1 - x, y}));
      frame();
    }
  }
  Input::Release(Input::Current().Position);
  // A player has to wait for the meteors to land before linking; here they fall among the shots.
  SkillBase& meteors = *game.ButtonOf(ESkill::Meteor).SkillBaseObject;
  meteors.StartRoutine(meteors.InvokeSkill());
  frame();
  // The frame above lets the game handle the release. If it is still the player's turn, the link
  // was refused, and the loop below would wait for an enemies' turn that nothing brings on.
  if (BlackBoard::IsPlayerTurn) throw RigFailure("The link was not accepted");
  while (!BlackBoard::IsEnemyTurn) frame();
}

void TourTheGame(SkillRig& game) {
  // Filled from the game's own popup list and pages, so one that is added later fails the tour
  // until the tour visits it.
  std::set<std::string> unseen;
  for (const auto& row : game.The<ZELKPopupLibrary>().PopupWindows) unseen.insert(row.name);
  for (auto page : game.World.Root()->GetAllInChildren<ZELKPageController>()) unseen.insert(page->PageName);
  // The hook in place may draw or measure, so it is kept, called within the new one and restored
  // at the end.
  const auto draw = game.AfterFrame;
  game.AfterFrame = [&] {
    unseen.erase(game.Page());
    unseen.erase(game.Popup());
    draw();
  };

  // Both passes strike names off the same set, so a page seen in one language counts as seen.
  for (ESystemLanguage language : {ESystemLanguage::English, ESystemLanguage::Korean}) {
    ZELKLocalizationManager::Instance->SetLanguage(language);
    TourLobby(game);
    TourResults(game);
  }
  TourBattles(game);

  // The hook refers to the local set, so it must not outlive this call.
  game.AfterFrame = draw;
  if (!unseen.empty()) throw RigFailure("The tour missed " + *unseen.begin());
}

void PlayNextStage(BattleRig& game) {
  const int lastLevel = DataManager::Price().GetCatLevelUp(ETier::Normal).HighestLevel();
  // The cats' level equals the stage number until the price table ends: stage 3 gives level 3, and
  // a stage past the last level gives the last.
  game.SetCatLevels(std::min(PlayerManager::Stage.CurrentStageNumber, lastLevel));
  game.TapWhenReady("Play");
  game.AwaitPage("BATTLE");
  const bool won = game.Bot.PlayBattle(game) == "CLEAR";
  if (won) FinishClearPage(game);
  // The clear page may already have led home by itself, in which case there is no button left to
  // tap.
  if (game.Page() != "MAIN") game.TapWhenReady(won ? "ClearPage/Home" : "FailedPage/Home");
  game.AwaitPage("MAIN");
}

}  // namespace glimmora
