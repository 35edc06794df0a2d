#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "scenes/widgets/Widget.h"

namespace glimmora {

// A soft round light.
Widget<ui::Image> Glow(Node parent, float size, Color color);
// Sparks that come and go within an area.
Widget<ParticleSystem> Twinkles(Node parent, Vec2 area);
// Stars that fly out this far whenever it is switched on or played.
Widget<ParticleSystem> StarBurst(Node parent, float reach);
// Thrown up from both lower corners of a page when it is switched on, then falling from its top without end.
Widget<SceneObject> Confetti(Node page);

// Grows into view whenever its object is switched on.
class PopIn : public Component {
 public:
  float From = 0.3f;
  float Duration = 0.3f;

  void Play() { RestartRoutine(growing, Grow()); }

 private:
  void OnEnable() override { Play(); }
  Routine Grow();

  RoutineHandle growing;
};

// Makes an object swell and shrink for ever, to ask for a tap.
void Beckon(Node object, float scale = 1.06f);

}  // namespace glimmora
