#include "effects/feedback/Toasts.h"

#include "engine/ui/Effects.h"
#include "framework/core/Format.h"

namespace glimmora {

// It may have been asked to show before it started, and the battle waits for the end of that showing.
void Toast::Start() {
  if (!IsPlaying()) Hide();
}

void Toast::Show() {
  SetActive(true);
  if (!IsPlaying()) showing = StartRoutine(Showing());
}

Routine Toast::Showing() {
  co_await Over(InDuration, [this](float t) { Pose(InScaleCurve(t), t); });
  co_await Seconds(Delay);
  // Leaves as fast as it came.
  co_await Over(InDuration, [this](float t) { Pose(OutScaleCurve(1 - t), 1 - t); });
  AnnounceEnd();
  Hide();
}

void StageNumberToast::Setup(int stageNumber) {
  Text->Text = Format("STAGE {0:0}", stageNumber);
  Show();
}

void StageNumberToast::Pose(float scale, float t) {
  Object().LocalScale = Vec3(scale);
  Object().Get<ui::CanvasGroup>()->Alpha = t;
}

void ResultTextToast::Play() {
  Object().Get<ui::Shine>()->Play();
  Show();
}

}  // namespace glimmora
