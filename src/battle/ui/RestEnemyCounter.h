#pragma once

#include "engine/ui/Label.h"

namespace glimmora {

// The enemies left in the stage, on the field or still to come.
class RestEnemyCounter : public Component {
 public:
  Node SoldierIcon, BossIcon;
  Ref<ui::Label> RestCount;

  void Setup(int stageNumber, int totalEnemyCount);
  void Decrease() { Show(std::max(total - 1, 0)); }
  void Increase() { Show(total + 1); }

 private:
  void Wake() override;
  void Show(int count);

  int total = 0;
};

}  // namespace glimmora
