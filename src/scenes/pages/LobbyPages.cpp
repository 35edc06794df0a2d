/*
 * Assembles the lobby canvas from back to front: planets, the strip with its three pages, the top
 * bar, the navigation bar and the bands that cover the unsafe edges. One strip carries all pages,
 * so moving it switches between them, and its position also drives the fading of the planets. The
 * navigation manager is wired last because it needs the bar, the strip's shifter and the
 * background's shifter. The canvas and the currency bar travel together as the views given to each
 * page and to the bridge.
 */
#include "scenes/pages/LobbyPages.h"

#include "engine/ui/Effects.h"
#include "framework/audio/ZELKAudioPlayer.h"
#include "framework/screen/ScreenAdjusters.h"
#include "framework/tween/Tweens.h"
#include "game/flow/BridgePageManager.h"
#include "lobby/navigation/LobbySwipeTrigger.h"
#include "lobby/navigation/NaviController.h"
#include "lobby/navigation/NaviManager.h"
#include "lobby/navigation/PageSlideController.h"
#include "scenes/MainScene.h"
#include "scenes/pages/deck/DeckPage.h"
#include "scenes/pages/lobby/MainPage.h"
#include "scenes/pages/lobby/NavigationBar.h"
#include "scenes/pages/shop/ShopPage.h"
#include "scenes/popups/settings/SettingsPopups.h"
#include "scenes/widgets/Widgets.h"

namespace glimmora {
namespace {

// Both the pages' upper inset and the bar's own height, so the pages begin exactly where the bar
// ends.
constexpr float TopBarHeight = 200;
constexpr Color TopBarColor = theme::Night.WithAlpha(0.6f);

// Fades its object out as the main page slides away, or it would peek out between the rows of the other two.
class MainPageScenery : public Component {
 public:
  Node Strip;
  Ref<ui::CanvasGroup> Group;

 private:
  void LateUpdate() override {
    // The distance in page widths, whichever way the strip moves. A strip 1000 wide that has moved
    // by 250 gives 0.25 and an alpha of 0.25; from a third of a page on, the alpha stays 0. The
    // strip must have a width, as it is the divisor.
    const float pagesAway = std::abs(Strip->AnchoredPosition.x) / Strip->Size().x;
    Group->Alpha = Clamp01(1 - 3 * pagesAway);
  }
};

// Its pivot crosses half of its width from the first page to the last, so the width sets how far it drifts.
Widget<PageBackgroundShifter> FarPlanets(Node canvas) {
  // With this width the drift is 280 in all.
  const auto background = Group(canvas, "FarPlanets").Size(560, 0);
  Picture(background, "places/ringed").Size(330, 220).At(-370, 490).Turn(12).Tint(theme::Muted);
  Picture(background, "places/moon").Size(170).At(420, 420).Tint(theme::Muted);
  return background.With<PageBackgroundShifter>();
}

Widget<PageShifter> PageStrip(Node safeArea) {
  const auto frame = Group(safeArea, "Pages").Stretch(0, TopBarHeight, 0, NavigationBarHeight);
  const auto strip = Group(frame, "Strip").Stretch();
  const auto shifter = strip.With<PageShifter>();
  shifter->tweenDuration = SlideSeconds;
  // The tween sits on the same object that it moves.
  shifter->TweenData = strip.With<UIStretchTween>();
  shifter->TweenData->Target = strip;
  return shifter;
}

// `place` is in page widths from the middle of the strip.
Node PageOn(Node strip, const std::string& name, float place) {
  const auto page = Group(strip, name);
  // The corners are fractions of the strip: place -1 spans -1 to 0, the page just left of the
  // frame, and place 1 spans 1 to 2, the one just right of it.
  page->Stretch({place, 0}, {place + 1, 1});
  return page;
}

void CoverUnsafeBands(Node canvas, Node safeArea) {
  // Has the top bar's colour, so that bar and band look like one surface.
  Fill(canvas, TopBarColor).With<SafeAreaTopHider>()->TargetSafeArea = safeArea;
  Fill(canvas, theme::Night).With<SafeAreaBottomHider>()->TargetSafeArea = safeArea;
}

void AddNavigation(MainScene& scene, Node canvas, Ref<NaviController> bar, Ref<PageShifter> strip,
                   Ref<PageBackgroundShifter> background) {
  const auto manager = Group(canvas, "Navigation").With<NaviManager>();
  manager->NaviController = bar;
  manager->SlideController = manager.With<PageSlideController>();
  // Bar and slider share one model, so the bar must already have its own when this runs.
  manager->SlideController->Model = bar->Model;
  manager->SlideController->Shifter = strip;
  manager->SlideController->BackgroundShifter = background;
  manager.With<LobbySwipeTrigger>();
  // The event belongs to the class, not to the manager made above.
  NaviManager::PlayPageSwipeSound.Add(scene.AudioPlayer.Get(), &ZELKAudioPlayer::PlayPageSwipe);
}

}  // namespace

void BuildLobby(MainScene& scene) {
  const auto canvas = scene.AddCanvas("Lobby", scene.LobbyCamera);
  const std::vector<Node> views{canvas, scene.CurrencyBar};
  const auto background = FarPlanets(canvas);
  const auto safeArea = SafeArea(canvas);

  // The main page comes first, so that its planet passes behind the other two.
  const auto strip = PageStrip(safeArea);
  BuildMainPage(scene, PageOn(strip, "MainPage", 0), views);
  BuildShopPage(scene, PageOn(strip, "ShopPage", -1), views);
  BuildDeckPage(scene, PageOn(strip, "DeckPage", 1), views);

  // Added once the strip exists, whose position it reads. The canvas group is on the planets'
  // parent, so one alpha fades them both.
  const auto scenery = background.With<MainPageScenery>();
  scenery->Strip = strip;
  scenery->Group = background.With<ui::CanvasGroup>();

  BuildSettings(scene, Fill(safeArea, TopBarColor).Named("TopBar").Dock(side::Top, TopBarHeight));
  const auto bar = NavigationBar(safeArea, scene.Alerts);
  CoverUnsafeBands(canvas, safeArea);
  AddNavigation(scene, canvas, bar, strip, background);

  scene.AddPage<BridgePageManager>("BRIDGE", ECameraFlag::Lobby, views).FadeInDuration = 0.25f;
}

}  // namespace glimmora
