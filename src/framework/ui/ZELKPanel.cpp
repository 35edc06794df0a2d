#include "framework/ui/ZELKPanel.h"

namespace glimmora {

void ZELKPanel::Wake() {
  Tweener = Object().Get<ZELKTweener>();
  if (!Tweener) return;
  Tweener->OnTweenForwardArrivedAtOne.Add(this, &ZELKPanel::OnShowEnd);
  Tweener->OnTweenReverseArrivedAtZero.Add(this, &ZELKPanel::FinishHiding);
}

void ZELKPanel::Start() {
  if (HideOnStart) SetActive(false);
}

void ZELKPanel::OnDisable() {
  if (Tweener) Tweener->Complete();
}

void ZELKPanel::ShowZELKPanel(bool directly) {
  // A start hook that is still to come must not undo this.
  HideOnStart = false;
  SetActive(true);
  OnShowStart();
  if (!Tweener) return OnShowEnd();
  if (directly) return Tweener->TweenToEnd(true);
  Tweener->TweenForward();
}

void ZELKPanel::HideZELKPanel(bool directly) {
  OnHideStart();
  if (!Tweener) return FinishHiding();
  // A run on an inactive object would never arrive.
  if (directly || !Object().IsActiveInScene()) return Tweener->TweenToStart(true);
  Tweener->TweenReverse();
}

void ZELKPanel::FinishHiding() {
  OnHideEnd();
  SetActive(false);
}

}  // namespace glimmora
