/*
 * Takes a popup through opening and closing and keeps the stack whose last entry is the current
 * popup. `Open` runs the setup, then starts the backdrop and the tween; `Close` reverses both, and
 * the tween's arrival at 0 leads through `FinishClosing` to `Hide`. These steps share `showing`,
 * which tells them whether a hook has closed or reopened the popup meanwhile.
 */
#include "framework/ui/ZELKPopupBase.h"

#include "framework/ui/ZELKPopupBack.h"
#include "framework/ui/ZELKPopupManager.h"

namespace glimmora {

Ref<ZELKPopupBase> ZELKPopupBase::CurrentPopup() { return StackPopup.empty() ? nullptr : StackPopup.back(); }

void ZELKPopupBase::Wake() {
  ListPopup.push_back(this);
  InOutTween = Object().Get<ZELKTweener>();
  if (InOutTween) {
    // A new tweener that is reversed starts from 1, which would flash a popup that closes itself in `Setup`.
    InOutTween->Initialize(0, false);
    InOutTween->OnTweenForwardArrivedAtOne.Add(this, &ZELKPopupBase::OnPopupInEnd);
    InOutTween->OnTweenReverseArrivedAtZero.Add(this, &ZELKPopupBase::FinishClosing);
  }
  CreateOverlay();
}

void ZELKPopupBase::CreateOverlay() {
  if (OverlayName.empty()) return;
  const Template build = ZELKPopupManager::Instance->GetBack(OverlayName);
  if (!build) return;
  QIXOverlay = Object().Instantiate(build, OverlayName)->Get<ZELKPopupBack>();
  QIXOverlay->Object().SetAsFirstSibling();
  QIXOverlay->TweenToStart(false);
}

void ZELKPopupBase::OnEnable() { MoveToTopOfStack(); }
void ZELKPopupBase::OnDisable() { std::erase(StackPopup, Ref(*this)); }

void ZELKPopupBase::MoveToTopOfStack() {
  std::erase(StackPopup, Ref(*this));
  StackPopup.push_back(this);
}

void ZELKPopupBase::Open() {
  // A popup that is already running isn't enabled a second time, so it is moved up here.
  if (IsRunning()) MoveToTopOfStack();
  SetActive(true);
  // Set before the setup, since a close from there clears it and so stops the rest of the opening.
  showing.emplace();
  RunSetup();
  // It may have closed itself.
  if (!showing) return;

  OnPopupInStart();
  if (DefaultPopupInAudio) PlayDefaultPopupInAudioClip();
  if (QIXOverlay) QIXOverlay->Show();
  PopupIn();
}

void ZELKPopupBase::Close() {
  showing.reset();
  if (DefaultPopupOutAudio) PlayDefaultPopupOutAudioClip();
  if (QIXOverlay) QIXOverlay->Hide();
  OnPopupOutStart();
  PopupOut();
}

void ZELKPopupBase::CloseDirectly() {
  showing.reset();
  OnPopupOutStart();
  FinishClosing();
}

void ZELKPopupBase::FinishClosing() {
  // Cleared before the hook, so that a value found after it comes from a new `Open`.
  showing.reset();
  OnPopupOutEnd();
  // Whoever heard of the closing may have opened it again.
  if (!showing) Hide();
}

void ZELKPopupBase::Hide() {
  showing.reset();
  if (QIXOverlay && QIXOverlay->Object().IsActiveSelf()) QIXOverlay->HideDirectly();
  // Not announced, since the arrival event would lead back through `FinishClosing` to this method.
  if (InOutTween) InOutTween->TweenToStart(false);
  SetActive(false);
}

void ZELKPopupBase::PopupIn() {
  if (InOutTween) InOutTween->TweenForward();
}

void ZELKPopupBase::PopupOut() {
  if (InOutTween) InOutTween->TweenReverse();
}

}  // namespace glimmora
