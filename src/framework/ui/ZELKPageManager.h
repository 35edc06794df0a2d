#pragma once

#include "framework/ui/ZELKSetup.h"

namespace glimmora {

class ZELKPageManager : public ZELKSetup {
 public:
  // The back key was released while this page is current and no popup is open.
  virtual void OnBackButton() {}
};

}  // namespace glimmora
