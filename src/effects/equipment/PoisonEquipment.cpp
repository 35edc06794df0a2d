/*
 * Rolls the item's chance when an enemy is reported alive after damage and, on a hit, debuffs it
 * and shows a splash at its centre.
 */
#include "effects/equipment/PoisonEquipment.h"

#include "battle/BattleManager.h"
#include "battle/field/EnemyBase.h"
#include "framework/core/RandomExtensions.h"

namespace glimmora {

void PoisonEquipment::Wake() { EnemyBase::OnAliveAfterDamage.Add(this, &PoisonEquipment::Debuff); }

void PoisonEquipment::Debuff(EnemyBase& enemy) {
  if (!Equipped || !RandomExtensions::Hit(EquipmentValue())) return;
  enemy.SetDebuff(sustainTurn);
  BattleManager::Instance->ShowEffect(SplashTemplate, enemy.Center(), 1);
  Announce();
}

}  // namespace glimmora
