#pragma once

#include "framework/core/ZELKSingleton.h"

namespace glimmora {

// The back key closes the topmost popup; with none open it goes to the current page.
class ZELKBackButtonHandler : public ZELKSingleton<ZELKBackButtonHandler> {
  void Wake() override { SetAsSingleton(*this, true); }
  void Update() override;
};

}  // namespace glimmora
