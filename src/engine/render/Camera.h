#pragma once

#include "engine/scene/Component.h"

namespace glimmora {

// An orthographic camera, centred on its object. It draws the layers and canvases that name it while it runs.
class Camera : public Component {
 public:
  // Half of the height that it sees, in world units.
  float OrthographicSize = 14.4f;
  // The fraction of the screen that it draws into.
  Rect Viewport{{0, 0}, {1, 1}};
  // Higher is drawn later.
  int Depth = 0;

  Rect PixelRect() const;
  float PixelsPerUnit() const { return PixelRect().Height() / (2 * OrthographicSize); }
  Mat4 ToScreen() const;
  Vec2 WorldToScreen(Vec3 point) const { return ToScreen() * glm::vec4(point, 1); }
  // At z = 0.
  Vec3 ScreenToWorld(Vec2 point) const;
};

// Has a camera draw this object and all below it, down to the next layer.
class Layer : public Component {
 public:
  Ref<glimmora::Camera> Camera;
  // Among the layers of one camera, higher is drawn later.
  int Order = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace glimmora
