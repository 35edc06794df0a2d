#include "effects/skills/MeteorSkill.h"

#include "battle/BattleManager.h"
#include "battle/field/EnemyBase.h"
#include "effects/skills/FieldCells.h"
#include "effects/skills/SkillQueueController.h"
#include "framework/audio/ZELKAudioManager.h"
#include "framework/core/ListExtensions.h"
#include "game/common/GlimmoraExtensions.h"
#include "game/data/SkillDataLibrary.h"

namespace glimmora {
namespace {

struct Impact {
  Ref<EnemyBase> Target;
  Vec3 Position;
};

// The dying are listed until their death has been shown, and a meteor would be lost on them.
std::vector<Ref<EnemyBase>> LivingEnemies() {
  std::vector<Ref<EnemyBase>> living;
  std::ranges::copy_if(EnemyBase::ListEnemiesOnField, std::back_inserter(living),
                       [](Ref<EnemyBase> enemy) { return enemy->IsAlive(); });
  return living;
}

// One for each cell that an enemy covers, but for those of a boss that still lie above the field.
std::vector<Impact> PossibleHits(const std::vector<Ref<EnemyBase>>& enemies) {
  std::vector<Impact> hits;
  for (Ref<EnemyBase> enemy : enemies) {
    for (GridPoint cell : enemy->Points()) {
      if (cell.y >= FieldRowCount && cell.y > enemy->Point().y) continue;
      hits.push_back({enemy, enemy->Object().Position() + GlimmoraExtensions::ToBoardPosition(cell - enemy->Point())});
    }
  }
  return hits;
}

// A boss may draw a further meteor for each further cell of the field that it covers.
int ExtraHitsForBoss(const std::vector<Ref<EnemyBase>>& enemies) {
  for (Ref<EnemyBase> enemy : enemies) {
    if (enemy->EnemyRank == EEnemy::Boss) return Random::Range(0, enemy->Point().y == FieldRowCount - 1 ? 2 : 4);
  }
  return 0;
}

std::vector<Impact> PlanImpacts(int count) {
  std::vector<Impact> impacts;
  const std::vector<Ref<EnemyBase>> enemies = LivingEnemies();
  const int hitCount = std::min(static_cast<int>(enemies.size()), count) + ExtraHitsForBoss(enemies);
  std::vector<Impact> hits = PossibleHits(enemies);
  while (std::ssize(impacts) < hitCount) impacts.push_back(ListExtensions::Pick(hits, true));

  std::vector<GridPoint> free = FreeFieldCells(FieldRowCount);
  while (std::ssize(impacts) < count && !free.empty()) {
    impacts.push_back({nullptr, FieldCellPosition(ListExtensions::Pick(free, true))});
  }
  return impacts;
}

// From an impact to where its meteor starts, above and to the right.
Vec3 RandomApproach() {
  const Vec3 direction = glm::normalize(Vec3(Random::Range(0.5f, 0.75f), 0.5f, 0));
  return direction * Random::Range(16.0f, 28.0f);
}

}  // namespace

void MeteorSkill::SetTierAndLevel(ETier tier, int level) {
  count = skillData->GetCountValue(tier);
  unbuffedDamage = StandardDamage() * skillData->GetPercentValue(tier, level);
}

Routine MeteorSkill::InvokeSkill() {
  // The battle sets its buff after it has set up the skills.
  const auto damage = RoundTo<int64_t>(unbuffedDamage * BattleManager::Instance->OneTimeBuff);
  float fallTime = 0.5f;
  for (const Impact& impact : PlanImpacts(count)) {
    auto& meteor = MeteorSkillObject::Pool.Get(MeteorTemplate, SkillQueueController::Instance->SkillEffectParent);
    meteor.Setup(impact.Target, impact.Position + RandomApproach(), impact.Position, fallTime, damage);
    fallTime += 0.15f;
  }
  co_await Seconds(fallTime);
}

void MeteorSkillObject::Setup(Ref<EnemyBase> target, Vec3 startPosition, Vec3 endPosition, float duration,
                              int64_t damage) {
  SetActive(true);
  Rock->SetActive(true);
  Meteor->Play();
  StartRoutine(Fall(target, startPosition, endPosition, duration, damage));
}

Routine MeteorSkillObject::Fall(Ref<EnemyBase> target, Vec3 start, Vec3 end, float duration, int64_t damage) {
  co_await Over(duration, [&](float t) { Object().SetPosition(Lerp(start, end, t * t)); });
  Rock->SetActive(false);
  Meteor->Stop();
  Explosion->Play();
  ZELKAudioManager::Instance->PlaySFX(ExplosionSoundClip);
  co_await Seconds(0.2f);
  if (target) target->ValueDamage(EType::Fire, damage);
  co_await Seconds(0.8f);
  SetActive(false);
}

}  // namespace glimmora
