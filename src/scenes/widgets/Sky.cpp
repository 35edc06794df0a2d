/*
 * Lays a night sky over its parent from a backdrop, a tiled layer of stars and a looping system of
 * twinkling sparks, all grouped under one stretched object.
 */
#include "scenes/widgets/Sky.h"

#include "scenes/widgets/Pictures.h"
#include "scenes/widgets/Theme.h"

namespace glimmora {

Widget<SceneObject> NightSky(Node parent) {
  const auto sky = Group(parent, "Sky").Stretch();
  // `Picture` keeps a sprite's proportions, which would leave gaps on a parent of another shape,
  // so that is switched off here and for the stars.
  Picture(sky, "places/sky").Stretch()->PreserveAspect = false;

  const auto stars = Picture(sky, "places/stars").Stretch();
  stars->PreserveAspect = false;
  stars->Tiled = true;

  // The area is a fixed size and does not follow the parent's.
  Particles(sky, {.Picture = Sprite("effects/spark"),
                  .Additive = true,
                  .Palette = {Color::White, theme::Highlight, theme::Sky},
                  .Rate = 5,
                  .Loop = true,
                  .PlayOnEnable = true,
                  .Area = {2200, 3000},
                  .Lifetime = {1.2f, 2.4f},
                  .Size = {22, 46},
                  .SizeOverLife = AnimationCurve::Pulse(),
                  .AlphaOverLife = AnimationCurve::Pulse()});
  return sky;
}

}  // namespace glimmora
