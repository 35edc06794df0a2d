#pragma once

#include "framework/tween/ZELKTweener.h"

namespace glimmora {

// One view of a page. A tweener on its object animates it in and out.
class ZELKPanel : public Component {
 public:
  bool HideOnStart = false;

  void ShowZELKPanel(bool directly = false);
  void HideZELKPanel(bool directly = false);

 protected:
  virtual void OnShowStart() {}
  virtual void OnShowEnd() {}
  virtual void OnHideStart() {}
  virtual void OnHideEnd() {}

 private:
  void Wake() override;
  void Start() override;
  void OnDisable() override;
  void FinishHiding();

  Ref<ZELKTweener> Tweener;
};

}  // namespace glimmora
