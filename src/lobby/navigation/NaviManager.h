#pragma once

#include "framework/core/ZELKSingleton.h"
#include "game/common/Enums.h"

namespace glimmora {

class NaviController;
class PageSlideController;

// Keeps the open page, the navigation bar and the page strip on the same tab.
class NaviManager : public ZELKSingleton<NaviManager> {
 public:
  static inline Event<> PlayPageSwipeSound;
  // Kept while the player is away from the lobby.
  static inline ENaviTab SelectedTab = ENaviTab::Main;

  Ref<glimmora::NaviController> NaviController;
  Ref<PageSlideController> SlideController;

  // None outside the lobby's three pages.
  static std::optional<ENaviTab> TabOfCurrentPage();

  void OnClickNaviButton(ENaviTab tab);
  void SetupPage(ENaviTab tab);
  void ForceMoveToShop() { OnClickNaviButton(ENaviTab::Shop); }

 private:
  void Wake() override;
  void OnEnable() override;
  void OnTabTapped(ENaviTab tab);
  void FollowPage(const std::string& name);
  void SlideToSelectedTab();
};

}  // namespace glimmora
