/*
 * Lights pooled flames under enemies that stand in row 0. Each flame waits for its collider to
 * touch an enemy, burns it once, and switches itself off when its particles end, which returns it
 * to the pool.
 */
#include "effects/equipment/FlameEquipment.h"

#include "battle/BattleManager.h"
#include "battle/field/EnemyBase.h"
#include "effects/skills/FieldCells.h"
#include "effects/skills/SkillQueueController.h"

namespace glimmora {

void FlameEquipment::Wake() { BattleManager::OnFinishMoveAllEnemies.Add(this, &FlameEquipment::Fire); }

void FlameEquipment::Fire() {
  if (!Equipped) return;
  for (Ref<EnemyBase> enemy : EnemyBase::ListEnemiesOnField) {
    if (enemy->Point().y != 0) continue;
    for (GridPoint cell : enemy->Points()) {
      if (cell.y != 0) continue;
      auto& flame = FlameEffectObject::Pool.Get(FlameTemplate, SkillQueueController::Instance->SkillEffectParent);
      flame.Object().SetPosition(FieldCellPosition(cell));
      flame.Setup(EquipmentValue());
      Announce();
    }
  }
}

void FlameEffectObject::Setup(float ratio) {
  Ratio = ratio;
  SetActive(true);
  Flame->Play();
  // A reused flame may come back with its collider disabled by its last burn, so it has to be
  // armed again.
  Coll->SetEnabled(true);
}

void FlameEffectObject::OnTriggerEnter(Collider& other) {
  auto* enemy = other.Object().Get<EnemyBase>();
  if (!enemy) return;
  enemy->RatioDamage(EType::None, Ratio);
  // This limits the flame to one enemy and also tells Update that it may end with its particles.
  Coll->SetEnabled(false);
}

void FlameEffectObject::Update() {
  if (Flame->IsPlaying()) return;
  // One that has burnt nobody yet stays lit.
  Coll->IsEnabled() ? Flame->Play() : SetActive(false);
}

}  // namespace glimmora
