#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/render/SpriteRenderer.h"

namespace glimmora {

// The board's border, which is lit while the board waits for the player.
class BoardDarknessController : public Component {
 public:
  Ref<SpriteRenderer> Border, BorderGlow;
  Color BorderBrightColor = Color::Hex(0xf7cdff), BorderDarkColor = Color::Hex(0x7c6780);
  // The glow's alpha as the turn opens.
  AnimationCurve GlowCurve = AnimationCurve::Pulse();

  void DarkInstantly();
  void Dark();
  void Bright();

 private:
  void Wake() override;
  Routine Tint(Color from, Color to);
  Routine Flash();
};

}  // namespace glimmora
