#pragma once

#include "engine/ui/Button.h"

namespace glimmora {

class EquipmentDisplay;
class RestEnemyCounter;

// The bar above the field, and the two windows that open from it.
class BattleHud : public Component {
 public:
  Ref<ui::Button> PauseButton;
  Node PauseWindow;
  Ref<RestEnemyCounter> EnemyCounter;
  // One of each for every equipment slot.
  std::vector<Ref<EquipmentDisplay>> EquipmentDisplays;
  std::vector<Ref<ui::Button>> EquipmentDisplayButtons;
  Node EquipmentFastInfoPopup;
  Node BuffIcon;

  void Setup(int stageNumber, int enemyCount, bool isBuffed);
  void TogglePause() { PauseWindow->SetActive(!PauseWindow->IsActiveSelf()); }

 private:
  void Wake() override;
  void CloseWindows();
  void ShowEquipmentInfo(size_t index);
};

}  // namespace glimmora
