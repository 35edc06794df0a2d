#pragma once

#include "engine/scene/Component.h"

namespace glimmora {

// The developers' panel. It tells the rest of the game what it has changed only through its events.
class TestManager : public Component {
 public:
  static inline Event<> OnAddStar, OnAddRuby, OnAddCat, OnAddEquipment;
  static inline Event<> OnForceWin, OnForceLose, RunTestBoss;
};

}  // namespace glimmora
