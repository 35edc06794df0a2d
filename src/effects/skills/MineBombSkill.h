#pragma once

#include "effects/skills/SkillBase.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/services/Audio.h"

namespace glimmora {

class EnemyBase;

// Buries mines in free cells of the field's lower half.
class MineBombSkill : public SkillBase {
 public:
  Template MineBombObjectTemplate;
  AudioClip DigSoundClip;

  void SetTierAndLevel(ETier tier, int level) override;
  Routine InvokeSkill() override;

 private:
  float damageRatio = 0;
  int count = 0;
};

// At the start of a player turn it blows up the last enemy that stepped on it, wherever that stands by then.
class MineBombObject : public Component {
 public:
  // The cells of the mines that have not exploded.
  static inline std::vector<GridPoint> Occupied;

  Node Mine;
  Ref<ParticleSystem> Explosion;
  Ref<Collider> Detector;
  // The last enemy that stepped on it.
  Ref<EnemyBase> Target;
  EType Type = EType::Dark;
  // A share of the target's maximum hit points.
  float DamageRatio = 0;
  AudioClip ExplosionSoundClip;

  // Takes the cell and arms the mine.
  void Setup(GridPoint cell, float damageRatio);

 private:
  void Wake() override;
  void OnTriggerEnter(Collider& other) override;
  void OnDestroy() override;
  void Explode();

  bool exploded = false;
  GridPoint Point{0};
};

}  // namespace glimmora
