/*
 * Converts between world units and screen pixels, with the camera's object at the centre of its
 * viewport; its rotation plays no part.
 */
#include "engine/render/Camera.h"

#include "engine/render/Screen.h"
#include "engine/scene/Registry.h"

namespace glimmora {

Rect Camera::PixelRect() const { return {Viewport.Min * Screen::Size(), Viewport.Max * Screen::Size()}; }

Mat4 Camera::ToScreen() const {
  const float scale = PixelsPerUnit();
  Mat4 matrix(scale);
  // At 100 pixels per unit, a camera at x = 3 shifts everything 300 pixels left.
  matrix[3] = glm::vec4(PixelRect().Center() - Vec2(Object().Position()) * scale, 0, 1);
  return matrix;
}

Vec3 Camera::ScreenToWorld(Vec2 point) const {
  return {Vec2(Object().Position()) + (point - PixelRect().Center()) / PixelsPerUnit(), 0};
}

void Layer::OnEnable() { Registry<Layer>::Join(*this); }
void Layer::OnDisable() { Registry<Layer>::Leave(*this); }

}  // namespace glimmora
