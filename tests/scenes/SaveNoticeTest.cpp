/*
 * Makes the store fail on purpose and checks the notice that tells the player so. The first test
 * follows its text through two kinds of trouble and two languages until a write succeeds. The
 * others open popups, pages and a battle while the store keeps failing, and hand each screen to
 * one of two helpers: one checks drawing order and taps, the other looks for buttons covered by
 * the notice.
 */
#include <gmock/gmock.h>

#include "engine/render/Visual.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollView.h"
#include "game/common/BlackBoard.h"
#include "game/progress/PlayerManager.h"
#include "support/RewardDrivers.h"
#include "support/ShopRig.h"

namespace glimmora {
namespace {

using ETrouble = Store::ETrouble;

constexpr const char* Notice = "SaveNoticePanel";

// An object counts as within itself, and a null object is within nothing, so a tap that hits
// nothing also passes as not hitting the notice.
bool IsWithin(Node object, Node ancestor) {
  for (; object; object = object->Parent()) {
    if (object == ancestor) return true;
  }
  return false;
}

// Nothing is drawn over the notice but what it holds, and a tap on it reaches what lies beneath.
void ExpectOnTopAndDeaf(GameRig& game, const std::string& where) {
  SCOPED_TRACE(where);
  const Node notice = game.Find(Notice);
  const auto visuals = CollectVisuals(true);
  // Matched by the address of the scene object, so another object of the same name cannot stand in
  // for the notice.
  const auto own = std::ranges::find(visuals, &*notice, [](const VisibleItem& item) { return &item.Source->Object(); });
  ASSERT_NE(own, visuals.end()) << "the notice is not drawn";
  // The list runs in drawing order, so whatever follows the notice's own entry is painted over it.
  // The walk starts at that entry, which passes as being within itself.
  for (auto later = own; later != visuals.end(); ++later)
    EXPECT_TRUE(IsWithin(later->Source->Object(), notice)) << later->Source->Object().Name << " is drawn over it";
  EXPECT_FALSE(IsWithin(ui::ObjectAt(ui::ScreenPointOf(*notice)), notice));
}

// A button beneath the notice could not be seen, unless it scrolls out from under it. In a battle it stands over the
// equipment slots, whose quick info a tap still opens, since every other place there is the field's or the board's.
void ExpectToHideNoButton(GameRig& game, const std::string& where, std::string_view allowed = "-") {
  SCOPED_TRACE(where);
  const SceneObject& notice = *game.Find(Notice);
  const Camera& camera = *Ref<Layer>(notice.GetInParents<Layer>())->Camera;
  const Rect area = notice.LocalRect();
  // Samples three rows of points across the notice, in fractions of its rectangle: x 0.5 with y
  // 0.05 is halfway along, close to one edge. A button that fits between the points would go
  // unnoticed.
  for (float x = 0; x <= 1; x += 0.05f) {
    for (float y : {0.05f, 0.5f, 0.95f}) {
      // From the notice's local space to the world, then to the screen through the camera of the
      // layer that holds it, since the hit test takes screen points.
      const Vec2 point = camera.WorldToScreen(notice.ToWorld() * glm::vec4(area.At({x, y}), 0, 1));
      Node button;
      bool scrolls = false;
      // Climbs from the object hit to the root. The nearest button is kept, while a scroll view at
      // any level excuses it.
      for (Node beneath = ui::ObjectAt(point); beneath; beneath = beneath->Parent()) {
        if (!button && beneath->Get<ui::Button>()) button = beneath;
        scrolls = scrolls || beneath->Get<ui::ScrollView>();
      }
      // The default "-" excuses only names that start with a dash. An empty prefix would match
      // every name and turn the check off.
      EXPECT_TRUE(!button || scrolls || button->Name.starts_with(allowed)) << button->Name << " lies beneath it";
    }
  }
}

void OpenSettings(GameRig& game) {
  game.TapWhenReady("Settings");
  game.AwaitPopup("SETTINGS");
}

TEST(SaveNotice, TellsWhyProgressIsNotSavedInTheCurrentLanguageUntilAWriteStoresEverything) {
  ShopRig game;
  EXPECT_FALSE(game.IsShown(Notice));
  // Counted before the trouble starts, so that the failed writes can be shown to have added no
  // commit.
  const size_t commits = game.Store.Commits.size();

  game.Store.Failing = ETrouble::NoRoom;
  game.Choose("DailyFree", "FREEAD");
  game.Answer("Take");
  EXPECT_EQ(game.TextOf(Notice), "Progress is not being saved: no room is left on this device.");

  OpenSettings(game);
  game.Tap("SETTINGS/Language");
  game.TapWhenReady("LANGUAGE/Korean");
  EXPECT_EQ(game.TextOf(Notice), "진행 상황이 저장되지 않고 있어요. 기기에 남은 저장 공간이 없어요.");
  // The reason changes while the notice is up, and its text must follow within two steps, without
  // any tap.
  game.Store.Failing = ETrouble::CannotWrite;
  game.Step(2);
  EXPECT_EQ(game.TextOf(Notice), "진행 상황이 저장되지 않고 있어요. 저장 파일에 기록할 수 없어요.");
  game.TapWhenReady("LANGUAGE/English");
  EXPECT_EQ(game.TextOf(Notice), "Progress is not being saved: the save cannot be written.");
  EXPECT_EQ(game.Store.Commits.size(), commits);

  game.Store.Failing = ETrouble::None;
  game.Step(2);
  EXPECT_FALSE(game.IsShown(Notice));
  // Everything held back arrives in a single commit: the stars as they stand now and the language
  // chosen last.
  ASSERT_EQ(game.Store.Commits.size(), commits + 1);
  const Store::Values& stored = game.Store.Commits.back();
  // Values compare equal only if they hold the same type, so the number must be given as int64_t
  // and the text as a std::string.
  EXPECT_EQ(stored.at("STAR"), Store::Value(int64_t{PlayerManager::Star}));
  EXPECT_EQ(stored.at("ZELKLanguage"), Store::Value(std::string("English")));
}

TEST(SaveNotice, StaysOnTopOfPopupsTheCoverAndTheBattle) {
  GameRig game;
  game.Boot();
  game.Store.Failing = ETrouble::CannotWrite;
  OpenSettings(game);
  game.Tap("SETTINGS/Music");
  game.Step();
  ExpectOnTopAndDeaf(game, "a popup");

  game.PressBack();
  game.TapWhenReady("Play");
  // The cover is checked while it is up, on the way from the lobby to the battle.
  game.StepUntil([&] { return game.IsShown("FadeCover"); }, "the cover");
  ExpectOnTopAndDeaf(game, "the cover");
  game.StepUntil(BlackBoard::AllowPuzzleLinkInput, "the player's turn");
  ExpectOnTopAndDeaf(game, "the battle");
  game.PressBack();
  game.StepUntil([&] { return game.IsShown("PauseWindow"); }, "the pause window");
  game.Wait(1);
  ExpectOnTopAndDeaf(game, "the pause window");
}

TEST(SaveNotice, StandsWhereItHidesNoButtonOnAnyPage) {
  GameRig game;
  game.Boot();
  game.Store.Failing = ETrouble::CannotWrite;
  game.Step();
  for (const char* tab : {"MainTab", "ShopTab", "DeckTab"}) {
    game.TapWhenReady(tab);
    game.Wait(0.6);
    ExpectToHideNoButton(game, tab);
  }
  game.TapWhenReady("MainTab");
  game.TapWhenReady("Play");
  game.StepUntil(BlackBoard::AllowPuzzleLinkInput, "the player's turn");
  // Here buttons whose names start with "Equipment" may lie beneath the notice; on the other pages
  // none may, unless it scrolls.
  ExpectToHideNoButton(game, "a battle", "Equipment");
  for (const char* page : {"CLEAR", "FAILED"}) {
    ShowResult(game, page, 2);
    game.Wait(1.5);
    ExpectToHideNoButton(game, page);
  }
}

}  // namespace
}  // namespace glimmora
