/*
 * Sprays the grains of one shot while a separate timer adds its points. The spawner runs two
 * routines side by side: Spray asks for grains with short waits between them, and FillButton pays
 * the whole amount once. Each grain flies its own random path and then switches itself off.
 */
#include "effects/skills/SkillPointPowder.h"

#include "battle/BattleManager.h"
#include "effects/skills/SkillPowderSpawnManager.h"
#include "engine/math/Random.h"

namespace glimmora {
namespace {

// Larger sprays are denser: 7 grains take 0.28 seconds, 100 take about 1.
float DelayBetweenGrains(int count) {
  if (count < 8) return 0.04f;
  if (count < 16) return 0.03f;
  return count < 24 ? 0.02f : 0.01f;
}

}  // namespace

void SkillPointPowder::Setup(EType type, Vec3 destination) {
  Main->Sprite = TypeSprites.at(type);
  SetActive(true);
  Destination = destination;
  StartRoutine(Fly());
}

Routine SkillPointPowder::Fly() {
  // Both ends are in the parent's space, because the flight sets the local position.
  const Vec2 start = Object().LocalPosition(), end = Object().Parent()->WorldToLocal(Destination);
  const float duration = Random::Range(MinDuration, MaxDuration);
  const Vec2 blend{Random::Value(), Random::Value()};
  co_await Over(duration, [&](float t) {
    const Vec2 progress{Lerp(XCurve_0(t), XCurve_1(t), blend.x), Lerp(YCurve_0(t), YCurve_1(t), blend.y)};
    Object().SetLocalPosition({start + (end - start) * progress, 0});
    Object().LocalScale = {Vec2(Lerp(0.5f, 1.25f, t)), 1};
    Main->Color = Color::White.WithAlpha(Clamp01(2 * t));
  });
  SetActive(false);
}

void SkillPointPowderSpawner::Setup(EType type, int index, int count, float amount, Vec3 destination) {
  SetActive(true);
  const RoutineHandle spray = StartRoutine(Spray(type, count, destination));
  StartRoutine(FillButton(index, amount, spray));
}

Routine SkillPointPowderSpawner::Spray(EType type, int count, Vec3 destination) {
  constexpr float Spread = 0.9f;
  for (int grain = 0; grain < count; ++grain) {
    const Vec3 offset{Random::Range(-Spread, Spread), Random::Range(-Spread, Spread), 0};
    SkillPowderSpawnManager::Instance->CreateSkillPowder(type, Object().Position() + offset, destination);
    co_await Seconds(DelayBetweenGrains(count));
  }
}

Routine SkillPointPowderSpawner::FillButton(int index, float amount, RoutineHandle spray) {
  co_await Seconds(0.7f);
  BattleManager::Instance->AddSkillPoint(index, amount);
  // The spray can outlast the 0.7 seconds, as 100 grains do, so the spawner stays active until the
  // last one is out.
  co_await Until([&spray] { return !spray.IsRunning(); });
  SetActive(false);
}

}  // namespace glimmora
