/*
 * Steps velocity, then position, at the fixed rate, and between steps shows the object ahead.
 */
#include "engine/physics/Body.h"

namespace glimmora {

void Body::AddForce(Vec2 force) {
  if (Time::Delta() > 0) pendingForce += force;
}

void Body::FixedUpdate() {
  Velocity += std::exchange(pendingForce, Vec2(0)) / Mass * Time::FixedStep;
  // The lead already shown is taken back, or it would count twice.
  Shift(Velocity * Time::FixedStep - std::exchange(lead, Vec2(0)));
}

void Body::LateUpdate() {
  const Vec2 ahead = Velocity * Time::SinceFixedStep();
  Shift(ahead - std::exchange(lead, ahead));
}

void Body::Shift(Vec2 distance) {
  if (distance != Vec2(0)) Object().SetPosition(Object().Position() + Vec3(distance, 0));
}

}  // namespace glimmora
