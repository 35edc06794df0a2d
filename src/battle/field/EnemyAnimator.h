#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Event.h"
#include "game/common/Enums.h"

namespace glimmora {

// An enemy's breathing, flinching and dying. Its object is the enemy's visual centre.
class EnemyAnimator : public Component {
 public:
  // The anchor's local height at rest, and when a hit has just thrown it back.
  static constexpr float RestHeight = -1.02f, ThrownHeight = -0.72f;

  Event<> OnStartEnemyDeath, OnEnemyDeath, OnFinishHurtAnimation;
  Node Anchor;
  // Silhouettes: one flashes over the body, the other is what remains of it in death.
  Ref<SpriteRenderer> Adder, Fill;
  Node Body, HPDisplay;

  // Breathing, which only elites and bosses do.
  bool IsOnIdle() const { return breathing.IsRunning(); }
  bool IsHurting() const { return hurting.IsRunning(); }
  bool IsDying() const { return dying.IsRunning(); }

  void PlayIdle(EEnemy rank, bool isFrozen);
  void PlayHurt(bool isFrozen);
  void PlayDie();

 private:
  void StandStill();
  void FallBack(float t);
  Routine Breathe();
  Routine Hurt(bool isFrozen);
  Routine Die();

  RoutineHandle breathing, hurting, dying;
  // Seconds into the hurt under way.
  float hurtTime = 0;
  bool hasDied = false;
};

}  // namespace glimmora
