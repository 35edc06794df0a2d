/*
 * Fills the battle screen's counter, equipment slots and buff icon, and opens the equipment popup.
 * Buttons, displays and EquippedEquipments share one index, so the same position in each means the
 * same item.
 */
#include "battle/ui/BattleHud.h"

#include "battle/BattleManager.h"
#include "battle/ui/EquipmentDisplay.h"
#include "battle/ui/RestEnemyCounter.h"
#include "game/common/BlackBoard.h"
#include "game/progress/PlayerManager.h"

namespace glimmora {

void BattleHud::Wake() {
  BattleManager::OnResetBattle.Add(this, &BattleHud::CloseWindows);
  for (size_t i = 0; i < EquipmentDisplayButtons.size(); ++i) {
    // Captures i by value, since the loop variable is gone when the click comes.
    EquipmentDisplayButtons[i]->OnClick.Add(this, [this, i] { ShowEquipmentInfo(i); });
  }
}

void BattleHud::Setup(int stageNumber, int enemyCount, bool isBuffed) {
  EnemyCounter->Setup(stageNumber, enemyCount);
  const std::vector<EEquipment>& equipped = PlayerManager::Deck.EquippedEquipments;
  for (size_t i = 0; i < EquipmentDisplays.size(); ++i) {
    // Slots past the equipped items are hidden: with 2 items, index 2 onward.
    i < equipped.size() ? EquipmentDisplays[i]->Setup(equipped[i]) : EquipmentDisplays[i]->Hide();
  }
  BuffIcon->SetActive(isBuffed);
}

void BattleHud::CloseWindows() {
  PauseWindow->SetActive(false);
  EquipmentFastInfoPopup->SetActive(false);
}

void BattleHud::ShowEquipmentInfo(size_t index) {
  const std::vector<EEquipment>& equipped = PlayerManager::Deck.EquippedEquipments;
  // The button of an empty slot does nothing.
  if (index >= equipped.size()) return;
  BlackBoard::InfoTargetEquipment = equipped[index];
  // It reads its item as it is switched on, and may be showing another.
  EquipmentFastInfoPopup->SetActive(false);
  EquipmentFastInfoPopup->SetActive(true);
}

}  // namespace glimmora
