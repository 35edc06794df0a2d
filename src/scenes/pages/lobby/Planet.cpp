#include "scenes/pages/lobby/Planet.h"

#include "lobby/main/OnPlanetCatAnimator.h"
#include "lobby/main/OnPlanetCatsController.h"
#include "scenes/widgets/Widgets.h"

namespace glimmora {
namespace {

// How far below the top of its picture the planet's crest lies.
constexpr float CrestDepth = 70;
// A cat is built large and shown small, which keeps its highest jump under the stage path.
constexpr float CatSize = 570, CatScale = 0.7f;

// Each motion has an object of its own. All but the somersault are about the cat's feet.
Ref<ui::Image> PlanetCat(Node planet, Vec2 feet) {
  const auto stand = Group(planet, "PlanetCat").At(feet.x, feet.y).Scale(CatScale);
  const auto shadow = Picture(stand, "places/shadow").Size(440, 118).At(0, 14);
  const auto animator = Group(stand, "Jump").With<OnPlanetCatAnimator>();
  const auto shape = Group(animator, "Shape");
  const auto breath = Group(shape, "Breath");
  const auto cat = Picture(breath, "cats/fire_normal").Named("Cat").Size(CatSize).At(0, 0.475f * CatSize);

  animator->Shadow = shadow;
  animator->ShapeTarget = shape;
  animator->IdleTransform = breath;
  animator->CatTransform = cat;
  animator->JumpHeightCurve = AnimationCurve::Pulse();
  animator->ScaleCurve = {{0, 0}, {0.12f, 1}, {0.5f, 0}, {0.86f, 0.6f}, {0.96f, -0.7f}, {1, 0}};
  animator->ThinScale = {0.88f, 1.12f, 1};
  return cat;
}

}  // namespace

Widget<SceneObject> PlanetWithCats(Node parent) {
  const auto planet = Group(parent, "Planet");
  Picture(planet, "places/planet").Pivot(side::Top).At(0, CrestDepth);

  const auto viewer = planet.With<OnPlanetCatsViewer>();
  viewer->SelectedCats = {PlanetCat(planet, {-470, -250}), PlanetCat(planet, {-172, -100}),
                          PlanetCat(planet, {172, -100}), PlanetCat(planet, {470, -250})};
  planet.With<OnPlanetCatsController>()->Viewer = viewer;
  return planet;
}

}  // namespace glimmora
