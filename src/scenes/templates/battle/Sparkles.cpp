/*
 * Mixes particle effects out of a few presets. `Flash`, `Pop`, `Scatter` and `Sparks` only fill in
 * settings and create nothing; `Effect` and `OneShot` turn a list of such settings into particle
 * systems in the scene. `OneShot` differs from `Effect` just in setting every layer to play when
 * enabled.
 */
#include "scenes/templates/battle/Sparkles.h"

namespace glimmora {

namespace sparkles {

ParticleSettings Flash(const std::string& sprite, float size, float seconds, Color color) {
  return {.Picture = Sprite(sprite),
          .Additive = true,
          .Palette = {color},
          .Burst = 1,
          .Lifetime = {seconds},
          .Size = {size},
          .SizeOverLife = {{0, 0.35f, 0, 2}, {1, 1, 0, 0}},
          .AlphaOverLife = {{0, 1}, {0.3f, 1}, {1, 0, -1, 0}}};
}

ParticleSettings Pop(const std::string& sprite, float size, float seconds) {
  return {.Picture = Sprite(sprite),
          .Burst = 1,
          .Lifetime = {seconds},
          .Speed = {0.6f},
          .Direction = {90},
          .Size = {size},
          .SizeOverLife = {{0, 0.3f, 0, 5}, {0.25f, 1}}};
}

ParticleSettings Scatter(const std::string& sprite, int count, float size, float reach, std::vector<Color> palette) {
  // Under a drag proportional to speed, a bit that starts at speed v travels v / Drag in all, so
  // speeds are given as reach times Drag. With a reach of 2 they run from 3.5 to 10, which is 0.7
  // to 2 units of travel before gravity. Changing Drag alone therefore leaves the reach as it is.
  constexpr float Drag = 5;
  return {.Picture = Sprite(sprite),
          .Palette = std::move(palette),
          .Burst = count,
          .Lifetime = {0.4f, 0.75f},
          .Speed = {0.35f * reach * Drag, reach * Drag},
          .Gravity = {0, -2},
          .Drag = Drag,
          .Size = {0.55f * size, size},
          .Angle = {0, 360},
          .Spin = {-240, 240},
          .SizeOverLife = {{0, 1}, {1, 0.2f, -2, 0}}};
}

ParticleSettings Sparks(const std::string& sprite, int count, float size, float reach, std::vector<Color> palette) {
  ParticleSettings sparks = Scatter(sprite, count, size, reach, std::move(palette));
  sparks.Additive = true;
  return sparks;
}

Widget<ParticleSystem> Effect(Node parent, const std::vector<ParticleSettings>& layers) {
  const auto first = Particles(parent, layers.front());
  // The list must hold at least one layer, as `front` is read unchecked. The loop starts at 1
  // because layer 0 is already the parent.
  for (size_t i = 1; i < layers.size(); ++i) Particles(first, layers[i]);
  return first;
}

Widget<ParticleSystem> OneShot(Node parent, std::vector<ParticleSettings> layers) {
  // The list was taken by value, so the caller's settings keep their own flag.
  for (ParticleSettings& layer : layers) layer.PlayOnEnable = true;
  return Effect(parent, layers);
}

}  // namespace sparkles

}  // namespace glimmora
