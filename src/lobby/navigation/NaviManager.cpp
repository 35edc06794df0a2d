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

std::optional<ENaviTab> TabOf(const std::string& page) {
  for (const auto& [tab, name] : Pages) {
    if (page == name) return tab;
  }
  return {};
}

}  // namespace

std::optional<ENaviTab> NaviManager::TabOfCurrentPage() {
  const auto page = ZELKPageController::GetCurrentPage();
  return page ? TabOf(page->PageName) : std::nullopt;
}

void NaviManager::Wake() {
  SetAsSingleton(*this, false);
  NaviButton::OnClickNaviButton.Add(this, &NaviManager::OnTabTapped);
  LackOfStarPopup::OnGoToShop.Add(this, &NaviManager::ForceMoveToShop);
  ZELKPageController::OnStartOpenPage.Add(this, &NaviManager::FollowPage);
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
  SlideToSelectedTab();
}

// A chest that is tapped while the shop slides away leads back to the shop, although another tab is selected.
void NaviManager::FollowPage(const std::string& name) {
  const ENaviTab tab = TabOf(name).value_or(SelectedTab);
  if (std::exchange(SelectedTab, tab) != tab) SlideToSelectedTab();
}

void NaviManager::SlideToSelectedTab() {
  NaviController->UpdateNavigation(SelectedTab);
  SlideController->SlideBackground(SelectedTab);
  SlideController->SlidePage(SelectedTab);
}

void NaviManager::SetupPage(ENaviTab tab) {
  for (const auto& [pageTab, name] : Pages) {
    if (pageTab == tab) UIEvent::OpenPage(name);
  }
}

}  // namespace glimmora
