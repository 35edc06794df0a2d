/*
 * Gives skill points to buttons at two moments: one item charges all of them when a battle starts,
 * the other charges one of them at the start of a player turn. Both go through ChargeButton.
 */
#include "effects/equipment/ChargingEquipment.h"

#include "battle/BattleManager.h"
#include "effects/skills/SkillButton.h"
#include "effects/skills/SkillQueueController.h"
#include "engine/math/Random.h"

namespace glimmora {

void ChargingEquipment::ChargeButton(int index) {
  SkillQueueController::Instance->ShowEffectOnButton(ChargeTemplate, *BattleManager::Instance->SkillButtons[index]);
  BattleManager::Instance->AddSkillPoint(index, EquipmentValue());
  Announce();
}

void BatteryEquipment::Wake() { BattleManager::OnStartBattle.Add(this, &BatteryEquipment::ChargeOnStart); }

void BatteryEquipment::ChargeOnStart() {
  if (!Equipped) return;
  // Each button asks for an announcement, but the quiet time in EquipmentBase drops those that
  // follow within 0.3 of the first.
  for (Ref<SkillButton> button : BattleManager::Instance->SkillButtons) ChargeButton(button->Index);
}

void ChargerEquipment::Wake() { BattleManager::OnPlayerTurnStart.Add(this, &ChargerEquipment::Charge); }

void ChargerEquipment::Charge() {
  if (Equipped) ChargeButton(Random::Range(0, static_cast<int>(BattleManager::Instance->SkillButtons.size())));
}

}  // namespace glimmora
