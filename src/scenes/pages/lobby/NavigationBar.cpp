/*
 * Builds the lobby's bottom bar: the shop, main and deck tabs and a bright area that marks the
 * current one. NavigationBar fills the model's tab order, then builds the bright area and then the
 * tabs, whose icons and captions therefore lie over it. Tab adds each button to the controller's
 * list, and the deck tab also carries the dot that goes to the alert manager.
 */
#include "scenes/pages/lobby/NavigationBar.h"

#include "framework/tween/UIImageSelfHiderArrow.h"
#include "game/progress/AlertManager.h"
#include "lobby/navigation/NaviButton.h"
#include "lobby/navigation/NaviButtonModel.h"
#include "lobby/navigation/NaviController.h"
#include "scenes/widgets/Widgets.h"

namespace glimmora {
namespace {

// Tabs and bright area are all laid out as if Main were the current tab, so they agree at the
// start. The anchors span the bar's full height.
void PlaceForMainTab(Node object, const NaviController& bar, ENaviTab tab) {
  const auto [left, right] = bar.GetAnchor(tab, ENaviTab::Main);
  object->Stretch({left, 0}, {right, 1});
}

// Hider needs the members Reference and Arrow. The offset points inward from the edge: 76 from the
// left, -76 from the right.
template <class Hider>
void SwipeHint(Node brightArea, const std::string& icon, Vec2 edge, float x) {
  const auto arrow = Picture(brightArea, icon).Size(72).At(edge, x, 14);
  auto& hider = *arrow.With<Hider>();
  hider.Reference = brightArea;
  hider.Arrow = arrow;
}

Ref<BrightAreaShifter> BrightArea(NaviController& bar) {
  const auto area = Group(bar.Object(), "BrightArea");
  PlaceForMainTab(area, bar, ENaviTab::Main);
  Picture(area, "ui/nav_selected").Stretch(0, -34, 0, 0);
  SwipeHint<UIImageSelfHiderLeftArrow>(area, "icons/previous", side::Left, 76);
  SwipeHint<UIImageSelfHiderRightArrow>(area, "icons/next", side::Right, -76);

  const auto shifter = area.With<BrightAreaShifter>();
  shifter->tweenDuration = SlideSeconds;
  shifter->Target = area;
  return shifter;
}

Node Tab(NaviController& bar, ENaviTab tab, const std::string& name, const std::string& icon, const std::string& key) {
  const auto button = Tappable(Group(bar.Object(), name)).With<NaviButton>();
  PlaceForMainTab(button, bar, tab);
  button->TargetTab = tab;
  button->Resizer = button.With<NaviButtonResizer>();

  // Pivoted at its lower edge, so the icon grows upward: at full scale, 146 becomes about 166 wide
  // and 172 high.
  const auto animator = Picture(button, icon).Size(146).Pivot(side::Bottom).At(0, -48).With<NaviIconAnimator>();
  animator->MaxScale = {1.14f, 1.18f};
  animator->LoopDuration = 1.3f;
  animator->ShrinkDuration = 0.15f;
  button->IconAnimator = animator;

  Label(button, key).FontSize(52).Size(300, 64).At(0, -78);
  bar.NaviButtons.push_back(button);
  return button;
}

Ref<AlertDot> CounterDot(Node tab) {
  const auto dot = Picture(tab, "ui/badge").Named("DeckAlert").At(96, 62).With<AlertDot>();
  dot->Counter = Text(dot).FontSize(50).Size(68, 64);
  return dot;
}

}  // namespace

Ref<NaviController> NavigationBar(Node parent, Ref<AlertManager> alerts) {
  const auto back = Picture(parent, "ui/nav_bar").Named("NavigationBar").Dock(side::Bottom, NavigationBarHeight);
  auto& bar = *back.BlockInput().With<NaviController>();
  bar.Model = back.With<NaviButtonModel>();
  // The tabs are built below in this same order, so a tab's number here is also its index in
  // NaviButtons.
  bar.Model->DB = {{ENaviTab::Shop, 0}, {ENaviTab::Main, 1}, {ENaviTab::Deck, 2}};
  bar.Viewer = back.With<NaviViewer>();
  bar.Viewer->BrightAreaShifter = BrightArea(bar);

  Tab(bar, ENaviTab::Shop, "ShopTab", "icons/shop", "NAVI_SHOP");
  Tab(bar, ENaviTab::Main, "MainTab", "icons/battle", "NAVI_BATTLE");
  alerts->DeckAlert = CounterDot(Tab(bar, ENaviTab::Deck, "DeckTab", "icons/deck", "NAVI_DECK"));
  return bar;
}

}  // namespace glimmora
