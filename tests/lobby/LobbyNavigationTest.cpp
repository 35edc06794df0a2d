/*
 * Drives the lobby through a whole simulated game: taps, drags and direct calls go in, then frames
 * are stepped and the page name, node positions and sound counts are read back. Tabs and swipes
 * lead to the same three pages, which lie in the order SHOP, MAIN, DECK from left to right. A
 * page's name can change before its slide has ended, so position checks come after a wait, or
 * after a resize. Later tests hold input back with popups, an ad, the fade cover and the bridge
 * page.
 */
#include <gmock/gmock.h>

#include "engine/services/Input.h"
#include "engine/ui/Pointer.h"
#include "framework/ads/AdSystem.h"
#include "framework/ui/UIEvent.h"
#include "game/flow/BridgePageManager.h"
#include "lobby/navigation/NaviButton.h"
#include "lobby/navigation/NaviManager.h"
#include "support/RewardDrivers.h"
#include "support/ShopRig.h"

namespace glimmora {
namespace {

// Waiting this long lets a slide finish, so that positions can be checked afterwards.
constexpr double SlideSeconds = 0.35;

// The screen is 480 wide, so a swipe must be 80 long.
const Vec2 Middle{240, 480};

// A negative x moves the finger left and brings in the page on the right, so from MAIN it leads to
// DECK.
void SwipeBy(GameRig& game, Vec2 distance) {
  game.Drag({Middle, Middle + distance});
  game.Wait(SlideSeconds);
}

void ExpectInTheMiddle(GameRig& game, const std::string& page) {
  EXPECT_NEAR(ui::ScreenPointOf(*game.Find(page)).x, game.Device.Size.x / 2, 0.5) << page;
}

// The edges are the left anchors of the three tabs and the right anchor of the last. The chosen
// tab takes 0.4 of the bar and the others 0.3, so DECK gives 0, 0.3, 0.6, 1. Sounds are counted
// from the start: tapping the tab already chosen adds none, which is why the first step expects 0
// and the last stays at 2.
TEST(LobbyNavigation, ATabBringsItsPageAndTheBarMakesRoomForIt) {
  const struct {
    const char *Tab, *Page, *Object;
    std::vector<float> Edges;
    int Sounds;
  } steps[] = {{"MainTab", "MAIN", "MainPage", {0, 0.3f, 0.7f, 1}, 0},
               {"DeckTab", "DECK", "DeckPage", {0, 0.3f, 0.6f, 1}, 1},
               {"ShopTab", "SHOP", "ShopPage", {0, 0.4f, 0.7f, 1}, 2},
               {"ShopTab", "SHOP", "ShopPage", {0, 0.4f, 0.7f, 1}, 2}};
  GameRig game;
  game.Boot();
  for (const auto& step : steps) {
    game.Tap(step.Tab);
    game.Wait(SlideSeconds);
    EXPECT_EQ(game.Page(), step.Page);
    EXPECT_EQ(game.Audio.Count("ui/page_swipe"), step.Sounds);
    ExpectInTheMiddle(game, step.Object);

    const Node shop = game.Find("ShopTab"), main = game.Find("MainTab"), deck = game.Find("DeckTab");
    const std::vector edges{shop->AnchorMin.x, main->AnchorMin.x, deck->AnchorMin.x, deck->AnchorMax.x};
    EXPECT_THAT(edges, testing::Pointwise(testing::FloatNear(1e-5f), step.Edges));
    // The highlight has to cover exactly the chosen tab, so both of its corners are compared.
    EXPECT_LT(glm::distance(game.Find("BrightArea")->AnchorMin, game.Find(step.Tab)->AnchorMin), 1e-5);
    EXPECT_LT(glm::distance(game.Find("BrightArea")->AnchorMax, game.Find(step.Tab)->AnchorMax), 1e-5);
  }
}

// Each swipe starts from the page where the one before ended. 79 is too short and 80 just enough;
// {-100, 101} is more vertical than horizontal. {60, 60} is about 85 long and turns the page, so
// the whole length counts, not its horizontal part, and a tie passes as horizontal. At DECK and
// SHOP a swipe further outwards changes nothing.
TEST(LobbyNavigation, ALongHorizontalSwipeStepsToTheNeighbouringPage) {
  const std::pair<Vec2, const char*> steps[] = {
      {{-79, 0}, "MAIN"}, {{-100, 101}, "MAIN"}, {{-80, 0}, "DECK"}, {{-200, 0}, "DECK"},
      {{60, 60}, "MAIN"}, {{200, 0}, "SHOP"},    {{200, 0}, "SHOP"}, {{-200, 0}, "MAIN"},
  };
  GameRig game;
  game.Boot();
  for (const auto& [distance, page] : steps) {
    SwipeBy(game, distance);
    EXPECT_EQ(game.Page(), page) << distance.x << ", " << distance.y;
  }

  // A drag that begins on a button turns the page and must not also click the button.
  game.Drag("Play", {-300, 0});
  EXPECT_EQ(game.Page(), "DECK");
  EXPECT_EQ(game.Audio.Count("ui/play"), 0);
}

TEST(LobbyNavigation, TheStripAndTheSwipeFollowAResize) {
  GameRig game;
  game.Boot();
  game.Tap("DeckTab");
  game.Step(5);
  // One frame follows each new size, so the page must be centred at once, with no new slide to
  // wait for.
  for (const Vec2 size : {Vec2(1080, 1920), Vec2(1080, 2400), Vec2(1536, 2048)}) {
    game.Device.Size = size;
    game.Step();
    ExpectInTheMiddle(game, "DeckPage");
  }

  // The needed length is a sixth of the width: 1536 / 6 = 256, so 250 stays on DECK and 260 moves
  // on.
  SwipeBy(game, {250, 0});
  EXPECT_EQ(game.Page(), "DECK");
  SwipeBy(game, {260, 0});
  ExpectInTheMiddle(game, "MainPage");
}

TEST(LobbyNavigation, ComesBackWholeAfterBeingLeftInMidSlideAndResized) {
  GameRig game;
  game.Boot();
  const Node lobby = game.Find("Lobby");
  game.Tap("ShopTab");
  game.Step(5);
  // The lobby is switched off before the slide ends and misses the resize, so page, bar and icon
  // must all reach their final state after it is switched on again.
  lobby->SetActive(false);
  game.Device.Size = {1536, 2048};
  game.Step();
  lobby->SetActive(true);
  game.Wait(SlideSeconds);

  ExpectInTheMiddle(game, "ShopPage");
  EXPECT_FLOAT_EQ(game.Find("ShopTab")->AnchorMax.x, 0.4f);
  EXPECT_GT(game.Find("ShopTab/shop")->LocalScale.x, 1.01f);
}

TEST(LobbyNavigation, AChestTappedWhileTheShopSlidesAwayBringsTheBarBackToTheShop) {
  ShopRig game;
  game.ScrollTo("FreeChest/Watch");
  game.Tap("MainTab");
  // No wait separates the two taps, so the chest is hit while its page is still moving out.
  game.Tap("FreeChest/Watch");
  OpenChest(game);
  game.AwaitPage("SHOP");
  game.Wait(SlideSeconds);
  ExpectInTheMiddle(game, "ShopPage");

  game.Tap("MainTab");
  game.Wait(SlideSeconds);
  game.Tap("Play");
  EXPECT_EQ(game.Page(), "BRIDGE");
}

// With nothing in the way each of these swipes would turn MAIN to DECK and play the sound, so one
// count of zero at the end covers all three cases.
TEST(LobbyNavigation, NoSwipeActsUnderAPopupTheAdCardOrTheFadeCover) {
  GameRig game;
  game.Boot({.PlaceholderAds = true});
  game.Tap("Settings");
  game.AwaitPopup("SETTINGS");
  SwipeBy(game, {-200, 0});
  game.PressBack();
  game.AwaitPopup("");

  AdSystem::Instance->ShowRewardedAd({});
  SwipeBy(game, {-200, 0});
  game.Tap("PlaceholderAd/Close");

  // The callback sends the game back to MAIN as soon as the bridge is set up. The page name is
  // then right for swiping while the cover is still there.
  BridgePageManager::OnPageSetup.Add([] { UIEvent::OpenPage("MAIN"); });
  UIEvent::OpenPage("BRIDGE");
  game.StepUntil([&] { return game.Page() == "MAIN"; });
  SwipeBy(game, {-200, 0});

  EXPECT_EQ(game.Audio.Count("ui/page_swipe"), 0);
}

TEST(LobbyNavigation, AReleaseCountsOnlyAfterItsOwnPress) {
  GameRig game;
  game.Boot();
  game.Tap("Settings");
  game.AwaitPopup("SETTINGS");

  // The last press that the lobby saw was on the gear, far to the right of this one.
  const Vec2 topLeft{20, 920};
  Input::Press(topLeft);
  game.PressBack();
  game.AwaitPopup("");
  // Measured from the press on the gear, this release would pass for a long swipe to the left and
  // open DECK.
  Input::Release(topLeft);
  game.Step(2);
  EXPECT_EQ(game.Page(), "MAIN");
}

TEST(LobbyNavigation, ATabDoesNothingDuringTheBridge) {
  GameRig game;
  game.Boot();
  game.Tap("Play");
  // The handler is called directly, so the refusal must come from the code behind the tab and not
  // from something covering it.
  NaviButton::OnClickNaviButton(ENaviTab::Deck);
  EXPECT_EQ(game.Page(), "BRIDGE");
  EXPECT_EQ(NaviManager::SelectedTab, ENaviTab::Main);
}

}  // namespace
}  // namespace glimmora
