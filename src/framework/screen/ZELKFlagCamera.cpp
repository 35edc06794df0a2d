/*
 * Switches each woken camera by the announced flag: one holding 3 is enabled by 2, but disabled by
 * 4, as 3 | 4 is 7.
 */
#include "framework/screen/ZELKFlagCamera.h"

#include "engine/render/Camera.h"

namespace glimmora {

void ZELKFlagCamera::Wake() {
  const Ref<Camera> camera = Object().Get<Camera>();
  OnUpdateFlagCamera.Add(this, [this, camera](ECameraFlag flag) { camera->SetEnabled((Flag | flag) == Flag); });
}

}  // namespace glimmora
