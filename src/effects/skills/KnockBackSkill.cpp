#include "effects/skills/KnockBackSkill.h"

#include <span>

#include "battle/Grid.h"
#include "battle/field/EnemyBase.h"
#include "effects/skills/SkillQueueController.h"
#include "framework/audio/ZELKAudioManager.h"
#include "game/data/SkillDataLibrary.h"

namespace glimmora {
namespace {

struct Push {
  Ref<EnemyBase> Enemy;
  GridPoint Target;
};

// By the row in which the enemies stand now.
using Plan = std::array<std::vector<Push>, FieldRowCount>;

Plan PlanPushes(int amount) {
  Plan plan;
  auto enemies = EnemyBase::ListEnemiesOnField;
  std::ranges::stable_sort(enemies, {},
                           [](Ref<EnemyBase> enemy) { return std::pair(-enemy->Point().y, enemy->Point().x); });

  // The lowest row that is taken in each column.
  std::array<int, ColumnCount> limits;
  limits.fill(FieldRowCount);
  for (Ref<EnemyBase> enemy : enemies) {
    const GridPoint from = enemy->Point();
    if (from.y < 0 || from.y >= FieldRowCount) continue;
    const int size = enemy->EnemyRank == EEnemy::Boss ? 2 : 1;
    const auto columns = std::span(limits).subspan(from.x, size);
    // A boss in the top row, or one that overlaps its guards, has less than no room. It stays where it is.
    const int row = std::max(from.y, std::min(from.y + amount, std::ranges::min(columns) - size));
    for (int& limit : columns) limit = std::min(limit, row);
    plan[from.y].push_back({enemy, {from.x, row}});
  }
  return plan;
}

}  // namespace

void KnockBackSkill::SetTierAndLevel(ETier tier, int /*level*/) { knockbackAmount = skillData->GetCountValue(tier); }

Routine KnockBackSkill::InvokeSkill() {
  ShowWind();
  co_await Seconds(0.2f);
  ZELKAudioManager::Instance->PlaySFX(WindSoundClip);

  const Plan plan = PlanPushes(knockbackAmount);
  for (const auto& row : plan) {
    for (const auto& [enemy, target] : row) {
      if (enemy) enemy->ForceKnockbackTo(target, EachDuration);
    }
    if (!row.empty()) co_await Seconds(Delay);
  }
  co_await Seconds(EachDuration - Delay);
  co_await NextFrame();
}

void KnockBackSkill::ShowWind() const {
  SkillQueueController::Instance->SkillEffectParent->Instantiate(EffectTemplate)->Destroy(2);
}

}  // namespace glimmora
