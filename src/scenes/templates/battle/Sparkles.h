#pragma once

#include "scenes/widgets/Widgets.h"

namespace glimmora {

// The particle effects that the battle's looks are mixed from. Lengths are in world units.
namespace sparkles {

// One picture of light that swells to that width and fades.
ParticleSettings Flash(const std::string& sprite, float size, float seconds, Color color = Color::White);
// One solid picture that springs to that width, lifts a little and fades.
ParticleSettings Pop(const std::string& sprite, float size, float seconds);
// Bits that fly out about as far as `reach` and shrink away.
ParticleSettings Scatter(const std::string& sprite, int count, float size, float reach,
                         std::vector<Color> palette = {});
// The same as light.
ParticleSettings Sparks(const std::string& sprite, int count, float size, float reach, std::vector<Color> palette = {});

// The first system, with the others as its children: they play and stop with it.
Widget<ParticleSystem> Effect(Node parent, const std::vector<ParticleSettings>& layers);
// An effect that plays as soon as its object appears.
Widget<ParticleSystem> OneShot(Node parent, std::vector<ParticleSettings> layers);

}  // namespace sparkles

}  // namespace glimmora
