/*
 * Sets up a shot's look, rolls its damage and flies it. Fly turns the image into view, walks the
 * board route point by point, then hands movement to the physics body.
 */
#include "battle/field/Projectile.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "framework/core/RandomExtensions.h"
#include "game/common/GlimmoraExtensions.h"

namespace glimmora {

Ref<Projectile> Projectile::Of(const Collider& collider) { return collider.Object().Get<Projectile>(); }

Projectile::Hit Projectile::Damage() const {
  if (!RandomExtensions::Hit(criticalRate)) return {false, standardDamage};
  // A factor of 1.5 turns 200 into 300.
  return {true, RoundTo<int64_t>(criticalValue * static_cast<float>(standardDamage))};
}

void Projectile::SetSprite(Sprite cat, Color trailColor) {
  ProjectileImage->Sprite = cat;
  for (auto system : Trail->Object().GetAllInChildren<ParticleSystem>()) system->StartColor = trailColor;
}

Routine Projectile::Fly(std::vector<GridPoint> path) {
  co_await Over(0.1f, [this](float t) { ProjectileImage->Object().LocalRotation = Euler(0, 90 - 90 * t, 0); });

  // Starts at 1 because each leg needs its previous point; an empty or one-point path has no legs.
  for (size_t i = 1; i < path.size(); ++i) {
    const Vec3 from = GlimmoraExtensions::ToBoardPosition(path[i - 1]),
               to = GlimmoraExtensions::ToBoardPosition(path[i]);
    // A diagonal is about 1.41 times as long, so 0.14 against 0.1 keeps the speed even.
    const bool isDiagonal = from.x != to.x && from.y != to.y;
    co_await Over(isDiagonal ? 0.14f : 0.1f,
                  [this, from, to](float t) { Object().SetLocalPosition(Lerp(from, to, t)); });
  }

  Body& body = *Object().Get<Body>();
  body.AddImpulse({0, Speed});
  for (;;) {
    body.AddForce({0, 0.2f * Speed});
    co_await NextFrame();
  }
}

}  // namespace glimmora
