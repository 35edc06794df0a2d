#pragma once

#include "scenes/widgets/Widget.h"

namespace glimmora {

class AlertManager;
class NaviController;

inline constexpr float NavigationBarHeight = 240;
// How long a change of tab takes, for all that moves with it.
inline constexpr float SlideSeconds = 0.3f;

// Along the bottom of its parent. It gives the manager the deck tab's dot.
Ref<NaviController> NavigationBar(Node parent, Ref<AlertManager> alerts);

}  // namespace glimmora
