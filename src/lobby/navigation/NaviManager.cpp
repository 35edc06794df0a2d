#include "lobby/navigation/NaviManager.h"

#include "framework/ui/ZELKPageController.h"
#include "lobby/navigation/NaviButton.h"
#include "lobby/navigation/NaviController.h"
#include "lobby/navigation/PageSlideController.h"
#include "rewards/shop/LackOfStarPopup.h"

namespace glimmora {
namespace {

constexpr std::pair<ENaviTab, const char*> Pages[] = {
    {ENaviTab::Shop, "SHOP"}, {ENaviTab::Main, "MAIN"}, {ENaviTab::Deck, "DECK"}};

}  // namespace

std::optional<ENaviTab> NaviManager::TabOfCurrentPage() {
  const auto page = ZELKPageController::GetCurrentPage();
  for (const auto& [tab, name] : Pages) {
    if (page && page->PageName == name) return tab;
  }
  return {};
}

void NaviManager::Wake() {
  SetAsSingleton(*this, false);
  NaviButton::OnClickNaviButton.Add(this, &NaviManager::OnTabTapped);
  LackOfStarPopup::OnGoToShop.Add(this, &NaviManager::ForceMoveToShop);
}

// Leaving the lobby stops the bar's routines, the selected icon's pulse among them.
void NaviManager::OnEnable() { NaviController->UpdateNavigation(SelectedTab); }

// The bar is still on show while the bridge fades it out.
void NaviManager::OnTabTapped(ENaviTab tab) {
  if (TabOfCurrentPage()) OnClickNaviButton(tab);
}

void NaviManager::OnClickNaviButton(ENaviTab tab) {
  if (tab == SelectedTab) return;
  SelectedTab = tab;
  PlayPageSwipeSound();
  SetupPage(tab);
  NaviController->UpdateNavigation(tab);
  SlideController->SlideBackground(tab);
  SlideController->SlidePage(tab);
}

void NaviManager::SetupPage(ENaviTab tab) {
  for (const auto& [pageTab, name] : Pages) {
    if (pageTab == tab) UIEvent::OpenPage(name);
  }
}

}  // namespace glimmora
