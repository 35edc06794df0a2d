#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "scenes/widgets/Widget.h"

namespace glimmora {

// An object with nothing to show of its own.
Widget<SceneObject> Group(Node parent, std::string name);

// On a canvas. It has the sprite's own size until it is given another, and only a nine-slice changes shape.
Widget<ui::Image> Picture(Node parent, const std::string& sprite);
// A plain colour over the whole parent.
Widget<ui::Image> Fill(Node parent, Color color);
// Slowly turning light, for behind a reward.
Widget<ui::Image> Rays(Node parent, const std::string& sprite);

Widget<SpriteRenderer> WorldSprite(Node parent, const std::string& sprite);

// On a canvas or in the world, in the units of either.
Widget<ParticleSystem> Particles(Node parent, ParticleSettings settings);

}  // namespace glimmora
