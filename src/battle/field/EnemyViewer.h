/*
 * Declares the components that draw an enemy. They show what they are told and keep no battle
 * state, so changing the HP text or the ice here changes nothing in the enemy itself.
 */
#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"

namespace glimmora {

class EnemyViewer : public Component {
 public:
  // FillLayer and AdditiveLayer share one shape sprite, apart from the body's.
  Ref<SpriteRenderer> Body, FillLayer, AdditiveLayer;
  Ref<ui::Label> HP;
  Ref<ParticleSystem> HitSparks, DeathBurst;

  void UpdateSkin(Sprite body, Sprite shape);
  void ShowHP(int64_t hp);
  void ShowHit(Color attackColor);
  void ShowDeath(Color ownColor);
};

class EnemyIceController : public Component {
 public:
  Ref<SpriteRenderer> IceRenderer;
  Ref<ParticleSystem> Breaker;

  void Show();
  void Hide();
  void Break();
};

// Blinks with the sprite renderer on its object.
class EnemyEyeBlinker : public Component {
 public:
  Sprite Open, Close;

  void SetEyes(Sprite open, Sprite close);

 private:
  // Starts a new blinking loop at each enabling.
  void OnEnable() override { StartRoutine(Blink()); }
  void Show(Sprite eyes) { Object().Get<SpriteRenderer>()->Sprite = eyes; }
  Routine Blink();
};

}  // namespace glimmora
