#pragma once

#include "engine/render/SpriteRenderer.h"

namespace glimmora::ui {

// Fades its object and all below it.
class CanvasGroup : public Visual {
 public:
  float Alpha = 1;

 private:
  void Style(DrawState& state) const override { state.Alpha *= Clamp01(Alpha); }
};

// Blends its object and all below it toward grey.
class Grayscale : public Visual {
 public:
  float Factor = 0;

 private:
  void Style(DrawState& state) const override { state.Grey = std::max(state.Grey, Clamp01(Factor)); }
};

// Nothing below its object is drawn, or takes input, outside the object's rectangle.
class Mask : public Visual {
 private:
  void Style(DrawState& state) const override { state.Clip = state.Clip.Intersection(state.ScreenBounds()); }
};

// A band of light that sweeps over the shape of the image added before it on the same object.
class Shine : public Visual {
 public:
  float Duration = 0.8f;
  bool Loop = false;
  float LoopDelay = 0.8f;

  // From the start.
  void Play() { started = Time::Now(); }
  void Stop() { started.reset(); }
  bool IsPlaying() const { return started && (Loop || Time::Now() - *started < Duration); }

 private:
  void Draw(Painter& painter) override;

  std::optional<double> started;
};

// Frosted glass: blurs the whole picture behind it, then lays its colour over its rectangle.
class BlurImage : public Graphic {
 public:
  // 3 makes ordinary text unreadable.
  float Strength = 0;

 private:
  void Draw(Painter& painter) override;
};

}  // namespace glimmora::ui
