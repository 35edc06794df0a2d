#include "framework/ui/ZELKPanel.h"

namespace glimmora {

void ZELKPanel::Wake() {
  tweener = Object().Get<ZELKTweener>();
  if (!tweener) return;
  tweener->OnTweenForwardArrivedAtOne.Add(this, &ZELKPanel::OnShowEnd);
  tweener->OnTweenReverseArrivedAtZero.Add(this, &ZELKPanel::FinishHiding);
}

void ZELKPanel::Start() {
  if (HideOnStart) SetActive(false);
}

void ZELKPanel::OnDisable() {
  if (tweener) tweener->Complete();
}

void ZELKPanel::ShowZELKPanel(bool directly) {
  // A start hook that is still to come must not undo this.
  HideOnStart = false;
  SetActive(true);
  OnShowStart();
  if (!tweener) return OnShowEnd();
  if (directly) return tweener->TweenToEnd(true);
  tweener->TweenForward();
}

void ZELKPanel::HideZELKPanel(bool directly) {
  OnHideStart();
  if (!tweener) return FinishHiding();
  // A run on an inactive object would never arrive.
  if (directly || !Object().IsActiveInScene()) return tweener->TweenToStart(true);
  tweener->TweenReverse();
}

void ZELKPanel::FinishHiding() {
  OnHideEnd();
  SetActive(false);
}

}  // namespace glimmora
