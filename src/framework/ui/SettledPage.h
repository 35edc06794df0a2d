#pragma once

#include "framework/ui/ZELKPageController.h"

namespace glimmora {

// Runs `then` once the page has been current for a moment, long enough to come in, and no popup or ad covers it. It
// ends without running it as soon as the page is left, so it never acts over another page.
Routine WhenSettled(Ref<ZELKPageController> page, std::function<void()> then);

}  // namespace glimmora
