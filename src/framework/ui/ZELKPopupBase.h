#pragma once

#include "framework/tween/ZELKTweener.h"
#include "framework/ui/UIEvent.h"
#include "framework/ui/ZELKSetup.h"

namespace glimmora {

class ZELKPopupBack;

// A popup, animated by the tweener on its object. Its backdrop is its first child, so the tweens move an inner
// window and leave the root alone.
class ZELKPopupBase : public ZELKSetup {
 public:
  // The open popups; the last is the topmost.
  static inline std::vector<Ref<ZELKPopupBase>> StackPopup;
  // Every popup created so far.
  static inline std::vector<Ref<ZELKPopupBase>> ListPopup;
  static inline Event<> PlayDefaultPopupInAudioClip, PlayDefaultPopupOutAudioClip;

  // The manager fills it from the library's row.
  std::string PopupName;
  // A backdrop of the library; empty for none.
  std::string OverlayName;
  bool ClickOverlayIsClose = true;
  bool DefaultPopupInAudio = true, DefaultPopupOutAudio = true;

  static Ref<ZELKPopupBase> CurrentPopup();

  // Runs `Setup`, also on a popup that is shown or closing.
  void Open();
  virtual void Close();
  // With the closing hooks, but without sound or animation.
  void CloseDirectly();
  // Without any hooks.
  void Hide();
  virtual void PopupIn();
  virtual void PopupOut();

 protected:
  void Wake() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual void OnPopupInStart() {}
  virtual void OnPopupInEnd() {}
  virtual void OnPopupOutStart() {}
  virtual void OnPopupOutEnd() {}

  // For `OnPopupInStart` and `OnPopupInEnd`: binds a callable, or a method of this popup, until the popup starts to
  // close in any way or is opened anew.
  template <class... Args, class Handler>
  void WhileShown(Event<Args...>& event, Handler handler) {
    if (showing) event.Add(&*showing, std::move(handler));
  }
  template <class... Args, class Method, class Popup>
  void WhileShown(Event<Args...>& event, Method Popup::*method) {
    WhileShown(event, std::bind_front(method, static_cast<Popup*>(this)));
  }

  Ref<ZELKPopupBack> QIXOverlay;
  Ref<ZELKTweener> InOutTween;

 private:
  void CreateOverlay();
  void MoveToTopOfStack();
  void FinishClosing();

  // Lives from an opening to the start of the closing, and owns the subscriptions that last as long.
  std::optional<Entity> showing;
};

}  // namespace glimmora
