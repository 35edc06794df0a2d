/*
 * Emits particles and draws each one from its age alone. Begin only raises flags and resets the
 * counters; LateUpdate removes expired particles, then emits the burst and whatever the rates owe.
 * Emit fixes a particle's random values at birth, and Draw computes place, angle, size and opacity
 * from them. Nothing about a living particle is updated between frames.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/math/Random.h"
#include "engine/render/SpritePaint.h"

namespace glimmora {
namespace {

RandomGenerator chance(1);

float Within(FloatRange range) { return chance.Range(range.Min, range.Max); }

}  // namespace

void ParticleSystem::Play() {
  for (auto system : Object().GetAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
  // Dropping the pending burst too means that Play followed by Stop in the same frame emits
  // nothing.
  for (auto system : Object().GetAllInChildren<ParticleSystem>()) system->emitting = system->burstDue = false;
}

void ParticleSystem::Clear() {
  for (auto system : Object().GetAllInChildren<ParticleSystem>()) system->particles.clear();
}

bool ParticleSystem::IsPlaying() const {
  return std::ranges::any_of(Object().GetAllInChildren<ParticleSystem>(),
                             [](auto system) { return system->emitting || !system->particles.empty(); });
}

void ParticleSystem::OnEnable() {
  if (Settings.PlayOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
  emitting = burstDue = false;
  particles.clear();
}

// The burst waits for the end of the frame, so the caller may still place and colour the system.
void ParticleSystem::Begin() {
  if (!Object().IsActiveInScene()) return;
  emitting = burstDue = true;
  // Particles of an earlier run are kept, so playing again adds to them.
  elapsed = owed = 0;
}

void ParticleSystem::LateUpdate() {
  std::erase_if(particles, [](const Particle& particle) { return Time::Now() - particle.Birth >= particle.Lifetime; });
  if (!emitting) return;

  // In local space the position stays 0, so no distance is covered and RateOverDistance adds
  // nothing.
  const Vec3 position = Settings.WorldSpace ? Object().Position() : Vec3(0);
  if (std::exchange(burstDue, false)) {
    // The way moved before the start must not leave a trail.
    lastPosition = position;
    for (int i = 0; i < Settings.Burst; ++i) Emit(position);
  }
  elapsed += Time::Delta();
  // Settled before this frame's share is emitted, so even a Duration of 0 gives the burst and one
  // frame of the rates.
  emitting = Settings.Loop || elapsed < Settings.Duration;

  constexpr float MostPerFrame = 64;
  owed += Settings.Rate * Time::Delta() + Settings.RateOverDistance * glm::distance(lastPosition, position);
  const int count = FloorTo(std::min(owed, MostPerFrame));
  // Carries the fraction over: 0.25 owed per frame gives one particle in every fourth. Whole
  // particles above the cap are dropped, so 100.5 owed emits 64 and keeps 0.5.
  owed = glm::fract(owed);
  // Spreads the particles along the way moved since the last frame: 4 of them sit at 1/4, 1/2, 3/4
  // and the end. With a count of 0 the division is never reached.
  for (int i = 1; i <= count; ++i) Emit(Lerp(lastPosition, position, static_cast<float>(i) / count));
  lastPosition = position;
}

void ParticleSystem::Emit(Vec3 emitter) {
  const float direction = Within(Settings.Direction);
  const Vec2 heading{std::cos(glm::radians(direction)), std::sin(glm::radians(direction))};
  const auto& palette = Settings.Palette;
  const Color color = palette.empty() ? Color::White : palette[chance.Range(0, static_cast<int>(palette.size()))];
  particles.push_back(
      {.Birth = Time::Now(),
       .Lifetime = Within(Settings.Lifetime),
       .Size = Within(Settings.Size),
       .Angle = Within(Settings.Angle) + (Settings.FaceDirection ? direction : 0),
       .Spin = Within(Settings.Spin),
       .Origin = Settings.Area * (Vec2{chance.Value(), chance.Value()} - 0.5f) + heading * Settings.Radius,
       .Velocity = heading * Within(Settings.Speed),
       .Emitter = emitter,
       .Tint = color * StartColor});
}

void ParticleSystem::Draw(Painter& painter) {
  const Mat4 toScreen = painter.State.ToScreen;
  // Scaled to a width of 1, so a picture of 200 by 100 becomes 1 by 0.5.
  const Vec2 shape = Settings.Picture ? Settings.Picture.Size() / Settings.Picture.Size().x : Vec2(1);
  for (const Particle& particle : particles) {
    const auto age = static_cast<float>(Time::Now() - particle.Birth);
    const float life = age / particle.Lifetime;
    // The speed integrated over the age as drag wears it down. It nears 1 / Drag: with a drag of
    // 2, a particle never gets further than half a second at full speed.
    const float travel = Settings.Drag > 0 ? (1 - std::exp(-Settings.Drag * age)) / Settings.Drag : age;
    const Vec2 place = particle.Origin + particle.Velocity * travel + Settings.Gravity * (age * age / 2);
    const float angle = glm::radians(particle.Angle + particle.Spin * age);
    const float cosine = std::cos(angle), sine = std::sin(angle);

    Mat4& matrix = painter.State.ToScreen;
    // Starts from the saved matrix each time, otherwise the turns of successive particles would
    // add up.
    matrix[0] = toScreen[0] * cosine + toScreen[1] * sine;
    matrix[1] = toScreen[1] * cosine - toScreen[0] * sine;
    matrix[3] = Settings.WorldSpace ? painter.State.WorldToScreen * glm::vec4(particle.Emitter, 1) : toScreen[3];
    // Uses the unturned axes, so a particle's spin does not bend its path.
    matrix[3] += toScreen[0] * place.x + toScreen[1] * place.y;
    SpritePaint{.Picture = Settings.Picture,
                .Area = Rect::Around({0, 0}, shape * particle.Size * Settings.SizeOverLife(life)),
                .Tint = particle.Tint.WithAlpha(particle.Tint.a * Settings.AlphaOverLife(life)),
                .Additive = Settings.Additive}
        .Draw(painter);
  }
}

}  // namespace glimmora
