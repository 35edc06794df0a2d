/*
 * Gives the feedback for items that work through a published rate. Each announces itself when its
 * event comes, be it a critical hit, a new paw or a shot that flies on, and the last also shows a
 * pooled text above the shot.
 */
#include "effects/equipment/RateEquipment.h"

#include "battle/BattleManager.h"
#include "battle/board/PuzzleBoardManager.h"
#include "battle/field/EnemyBase.h"
#include "battle/field/Projectile.h"
#include "effects/feedback/FloatingTexts.h"

namespace glimmora {
namespace {

// Adapts an action without arguments to the five that OnDamaged passes, and runs it for critical
// hits alone.
auto IfCritical(auto action) {
  return [action](EnemyBase&, int64_t, EType, EType, bool critical) {
    if (critical) action();
  };
}

}  // namespace

void DiceEquipment::Wake() {
  EnemyBase::OnDamaged.Add(this, IfCritical([this] { Announce(); }));
}

void GunEquipment::Wake() {
  EnemyBase::OnDamaged.Add(this, IfCritical([this] { Announce(); }));
}

void StampEquipment::Wake() { PuzzleBoardManager::OnCreatePaw.Add(this, &StampEquipment::Announce); }

void ArrowEquipment::Wake() { BattleManager::OnProjectilePenetrate.Add(this, &ArrowEquipment::ShowEffect); }

void ArrowEquipment::ShowEffect(Projectile& projectile) {
  auto& text = ArrowEffectText::Pool.Get(TextEffectTemplate, TextEffectParent);
  text.Object().SetPosition(projectile.Object().Position() + Vec3(0, 1, 0));
  text.Setup();
  Announce();
}

}  // namespace glimmora
