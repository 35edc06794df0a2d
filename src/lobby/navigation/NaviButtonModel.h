#pragma once

#include "engine/scene/Component.h"
#include "game/common/Enums.h"

namespace glimmora {

struct NaviButtonSetupData {
  ENaviTab Tab = ENaviTab::Main;
  // From the left, from 0: the tab's place in the bar and its page's in the strip.
  int SortingOrder = 0;
};

class NaviButtonModel : public Component {
 public:
  // The selected tab's share of the bar's width.
  float ActiveTabOccupyRate = 0.4f;
  // A row for every tab.
  std::vector<NaviButtonSetupData> DB;

  // The share of each of the other tabs.
  float RestWidth() const;
  int OrderOf(ENaviTab tab) const;
  int LastOrder() const { return static_cast<int>(DB.size()) - 1; }
};

}  // namespace glimmora
