#pragma once

#include "effects/PooledEffect.h"
#include "effects/skills/SkillBase.h"
#include "engine/render/ParticleSystem.h"
#include "engine/services/Audio.h"

namespace glimmora {

class EnemyBase;

// Drops meteors on random enemies. Those that find no enemy fall on free cells, for show.
class MeteorSkill : public SkillBase {
 public:
  Template MeteorTemplate;

  void SetTierAndLevel(ETier tier, int level) override;
  Routine InvokeSkill() override;

 private:
  int count = 0;
  float unbuffedDamage = 0;
};

class MeteorSkillObject : public PooledEffect<MeteorSkillObject> {
 public:
  // Shown while it falls.
  Node Rock;
  Ref<ParticleSystem> Meteor, Explosion;
  AudioClip ExplosionSoundClip;

  // Harmless without a target, or when the target is gone by the impact.
  void Setup(Ref<EnemyBase> target, Vec3 startPosition, Vec3 endPosition, float duration, int64_t damage);

 private:
  Routine Fall(Ref<EnemyBase> target, Vec3 start, Vec3 end, float duration, int64_t damage);
};

}  // namespace glimmora
