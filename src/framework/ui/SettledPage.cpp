#include "framework/ui/SettledPage.h"

#include "engine/scene/Time.h"
#include "framework/ads/RewardedAdModule.h"
#include "framework/ui/ZELKPopupBase.h"

namespace glimmora {
namespace {

// A page slides in, or fades in from the bridge, in less.
constexpr float SettleSeconds = 0.4f;

bool IsCovered() { return ZELKPopupBase::CurrentPopup() || RewardedAdModule::IsAnyShowing(); }

}  // namespace

Routine WhenSettled(Ref<ZELKPageController> page, std::function<void()> then) {
  const ZELKPageController* const shown = page.Get();
  const double end = Time::Now() + SettleSeconds;
  co_await Until([shown, end] { return !shown->IsCurrentPage() || (Time::Now() >= end && !IsCovered()); });
  if (shown->IsCurrentPage()) then();
}

}  // namespace glimmora
