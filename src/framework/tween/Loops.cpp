/*
 * Drives each decoration from the frame time in `Update`: a phase or rotation is advanced and
 * written straight to the scene object.
 */
#include "framework/tween/Loops.h"

#include "engine/ui/Image.h"

namespace glimmora {

void ShaderOffsetUpdater::Update() {
  x += Time::Delta() * Speed;
  // An offset of 1.02 wraps to 0.02, so the overshoot carries over into the next cycle.
  if (x > 1) x -= 1;
  if (auto* image = Object().Get<ui::Image>()) image->TextureOffset = {x, 1};
  if (auto* renderer = Object().Get<SpriteRenderer>()) renderer->TextureOffset = {x, 1};
}

void UIAutoRotater::OnEnable() {
  if (!Anchor) Anchor = Object();
  Anchor->LocalRotation = NoRotation;
}

void UIAutoRotater::Update() {
  // Rounding errors would otherwise add up to a change of size.
  Anchor->LocalRotation = glm::normalize(Anchor->LocalRotation * Euler(0, 0, -RotationSpeed * Time::Delta()));
}

void UILoopRotater::Update() {
  // Resting resets the phase, so the next flight begins at the start of the curve.
  t = fly ? t + Time::Delta() / Duration : 0;
  Object().LocalRotation = Euler(fly ? LerpUnclamped(StartRotation, EndRotation, Curve(t)) : StartRotation);
  if (t >= 1) t -= 1;
}

void UILoopScaler::Update() {
  t += Time::Delta() / LoopDuration;
  Object().LocalScale = LerpUnclamped(StartScale, LoopScale, Curve(t));
  if (t > 1) t -= 1;
}

}  // namespace glimmora
