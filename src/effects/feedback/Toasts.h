#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/scene/Event.h"
#include "engine/ui/Label.h"

namespace glimmora {

// Grows in, stays a moment and shrinks away.
class Toast : public Component {
 public:
  float InDuration = 0.3f;
  float Delay = 0.9f;
  AnimationCurve InScaleCurve = AnimationCurve::Overshoot(), OutScaleCurve = AnimationCurve::EaseOut();

  bool IsPlaying() const { return showing.IsRunning(); }
  void Hide() { SetActive(false); }

 protected:
  // Unless it is playing already.
  void Show();
  virtual void Pose(float scale, float t) = 0;
  virtual void AnnounceEnd() = 0;

 private:
  void Start() override;
  Routine Showing();

  RoutineHandle showing;
};

// Needs a canvas group on its object, which fades the text with its backing.
class StageNumberToast : public Toast {
 public:
  static inline Event<> OnEndShow;

  Ref<ui::Label> Text;

  void Setup(int stageNumber);

 private:
  void Pose(float scale, float t) override;
  void AnnounceEnd() override { OnEndShow(); }
};

// Needs a shine on its object.
class ResultTextToast : public Toast {
 public:
  // With whether the stage was cleared.
  static inline Event<bool> OnEndShow;

  void Play();

 private:
  void Pose(float scale, float) override { Object().LocalScale = Vec3(2 * scale); }
  void AnnounceEnd() override { OnEndShow(true); }
};

}  // namespace glimmora
