/*
 * Reports the time left at once on registering, and then at each second change of the time
 * manager. The tick that reaches the end reports zero, announces the end, unsubscribes and removes
 * the component.
 */
#include "framework/time/ZELKCoolTimeHandler.h"

#include "framework/time/ZELKTimeManager.h"

namespace glimmora {

void ZELKCoolTimeHandler::RegisterCoolTime(TimeSpan span) { RegisterCoolTime(ZELKTimeManager::Now + span); }

void ZELKCoolTimeHandler::RegisterCoolTime(DateTime end) {
  RegisteredEndCoolTime = end;
  ZELKTimeManager::OnSecondChange.Add(this, &ZELKCoolTimeHandler::Tick);
  OnCoolTimeUpdate(end - ZELKTimeManager::Now);
}

void ZELKCoolTimeHandler::Tick(DateTime now) {
  if (now < RegisteredEndCoolTime) return OnCoolTimeUpdate(RegisteredEndCoolTime - now);
  // A plain zero, since the clock may have jumped past the end and the difference would be
  // negative.
  OnCoolTimeUpdate(TimeSpan::zero());
  OnCoolTimeEnd();
  ZELKTimeManager::OnSecondChange.RemoveAll(this);
  DestroyComponent();
}

}  // namespace glimmora
