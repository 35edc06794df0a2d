/*
 * Creates the basic visible objects that the other widget functions are made from. Each function
 * adds a child through `Group`, puts one component on it and returns a handle to that component,
 * ready for chained styling. Sprites are looked up by path, and the last part of the path names
 * the object.
 */
#include "scenes/widgets/Pictures.h"

#include "framework/tween/Loops.h"

namespace glimmora {
namespace {

// "effects/glow" becomes "glow". Without a slash `rfind` returns `npos`, which wraps to 0 when 1
// is added, so the whole name is kept.
std::string LastNameOf(const std::string& sprite) { return sprite.substr(sprite.rfind('/') + 1); }

}  // namespace

Widget<SceneObject> Group(Node parent, std::string name) { return *parent->AddChild(std::move(name)); }

Widget<ui::Image> Picture(Node parent, const std::string& sprite) {
  const auto image = Group(parent, LastNameOf(sprite)).With<ui::Image>();
  image->Sprite = Sprite(sprite);
  image->PreserveAspect = true;
  // This has to follow the sprite's assignment, since the size is taken from the sprite.
  image->SetNativeSize();
  return image;
}

Widget<ui::Image> Fill(Node parent, Color color) {
  return Group(parent, "Fill").With<ui::Image>().Tint(color).Stretch();
}

Widget<ui::Image> Rays(Node parent, const std::string& sprite) {
  const auto rays = Picture(parent, sprite).Named("Rays");
  rays.With<UIAutoRotater>()->RotationSpeed = 24;
  return rays;
}

Widget<SpriteRenderer> WorldSprite(Node parent, const std::string& sprite) {
  const auto renderer = Group(parent, LastNameOf(sprite)).With<SpriteRenderer>();
  renderer->Sprite = Sprite(sprite);
  return renderer;
}

Widget<ParticleSystem> Particles(Node parent, ParticleSettings settings) {
  const auto system = Group(parent, "Particles").With<ParticleSystem>();
  system->Settings = std::move(settings);
  return system;
}

}  // namespace glimmora
