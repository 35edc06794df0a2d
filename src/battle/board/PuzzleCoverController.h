#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Event.h"

namespace glimmora {

struct CoverSprites;
class ZELKTweener;

// The parts of a piece's face.
struct PuzzleCoverViewer {
  Ref<ParticleSystem> SpinWind, BackLight, BackOrbParticle;
  // The face, the glow over it while it is linked or about to flip, and the light that it blinks with.
  Ref<SpriteRenderer> Cover, FrontGlow, FrontLight;
  Ref<ZELKTweener> FlipTweener;
  Node EnlargeTransform;
};

// A piece's face: it glows and grows in a link, blinks, and flips over to fire.
class PuzzleCoverController : public Component {
 public:
  static constexpr float smallScale = 0.84f, largeScale = 0.9f;

  // A forward flip has ended.
  Event<> OnFireTriggered;
  PuzzleCoverViewer Viewer;
  float LinkedGlowAlpha = 0.05f;
  // Growing is 1 and shrinking -1; 0 is small and 1 is large.
  int ScaleDir = 1;
  float ScaleT = 0;

  void Setup(const CoverSprites& cover);
  void SetEffectColor(Color color);
  void Glow(bool on);
  void Blink(bool on);
  void Spin(bool forward);
  void Enlarge(bool on);

 private:
  void Wake() override;
  void OnFinishCoverSpin();
  Routine GlowOutAndFlip();
  Routine Blinking();
  Routine Scale();

  RoutineHandle blinking, scaling;
};

}  // namespace glimmora
