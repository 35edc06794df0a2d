/*
 * Ties a tween to the tweener on its own object for as long as it is enabled; without a tweener
 * both hooks do nothing.
 */
#include "framework/tween/ZELKTweenDataBase.h"

#include "framework/tween/ZELKTweener.h"

namespace glimmora {

void ZELKTweenDataBase::OnEnable() {
  if (auto* tweener = Object().Get<ZELKTweener>())
    tweener->OnUpdateProgress.Add(this, &ZELKTweenDataBase::UpdateProgress);
}

void ZELKTweenDataBase::OnDisable() {
  if (auto* tweener = Object().Get<ZELKTweener>())
    tweener->OnUpdateProgress.Remove(this, &ZELKTweenDataBase::UpdateProgress);
}

}  // namespace glimmora
