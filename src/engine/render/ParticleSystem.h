#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/Visual.h"

namespace glimmora {

struct FloatRange {
  float Min = 0, Max = Min;
};

// Lengths are in the object's local units: world units in the world, canvas units on a canvas.
struct ParticleSettings {
  Sprite Picture;
  bool Additive = false;
  // Each particle takes one of these, times the system's start colour.
  std::vector<Color> Palette;

  // Emitted at once when played.
  int Burst = 0;
  // Emitted per second, and per world unit moved (a trail), for `Duration` seconds or, looping, until stopped.
  float Rate = 0;
  float RateOverDistance = 0;
  float Duration = 0;
  bool Loop = false;
  bool PlayOnEnable = false;
  // Particles stay where they were emitted when the object moves on.
  bool WorldSpace = false;

  // They appear within a box of this size, then this far out along their direction.
  Vec2 Area{0};
  float Radius = 0;
  FloatRange Lifetime{1};
  FloatRange Speed;
  // Degrees; 90 is up.
  FloatRange Direction{0, 360};
  Vec2 Gravity{0};
  // The share of its speed that a particle loses per second.
  float Drag = 0;

  // The width; the height follows the picture.
  FloatRange Size{1};
  FloatRange Angle;
  // Degrees per second.
  FloatRange Spin;
  // Adds the direction of flight to the angle.
  bool FaceDirection = false;
  AnimationCurve SizeOverLife = AnimationCurve::Constant(1);
  AnimationCurve AlphaOverLife{{0, 1}, {0.5f, 1}, {1, 0, -3, 0}};
};

// Decoration only: it draws from a generator of its own, so a change of looks never changes a seeded run.
// Play, Stop, Clear and IsPlaying take in the systems of the object's children.
class ParticleSystem : public Visual {
 public:
  ParticleSettings Settings;
  Color StartColor;

  void Play();
  // Ends the emission; the particles live on.
  void Stop();
  void Clear();
  // Emitting, or some particle is alive.
  bool IsPlaying() const;

 private:
  // Its motion is a function of its age, so nothing is stepped.
  struct Particle {
    double Birth;
    float Lifetime, Size, Angle, Spin;
    Vec2 Origin, Velocity;
    // The object's world position at the birth.
    Vec3 Emitter;
    Color Tint;
  };

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Draw(Painter& painter) override;
  void Begin();
  void Emit(Vec3 emitter);

  std::vector<Particle> particles;
  bool emitting = false, burstDue = false;
  float elapsed = 0, owed = 0;
  Vec3 lastPosition{0};
};

}  // namespace glimmora
