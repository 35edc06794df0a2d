/*
 * Supplies the decorations of rewards and the motions that draw the eye. The particle effects here
 * play when enabled, so switching their object on is enough to start them. `PopIn` and `Beckon`
 * both work on the object's scale, the first once for each time it is enabled and the second in a
 * loop.
 */
#include "scenes/widgets/Celebration.h"

#include "framework/tween/Loops.h"
#include "scenes/widgets/Pictures.h"
#include "scenes/widgets/Theme.h"

namespace glimmora {
namespace {

// The look that the cannons and the rain share. It sets no amount, lifetime or speed, so each user
// must add its own.
ParticleSettings ConfettiPaper() {
  return {.Picture = Sprite("effects/confetti"),
          .Palette = {theme::Gold, theme::Alarm, theme::Mint, theme::Sky, theme::Amber, Color::White},
          .PlayOnEnable = true,
          .Size = {22, 38},
          .Angle = {0, 360},
          .Spin = {-420, 420}};
}

void ConfettiCannon(Node page, float x, float direction) {
  ParticleSettings shot = ConfettiPaper();
  shot.Burst = 60;
  shot.Lifetime = {1.8f, 3};
  shot.Speed = {1600, 5200};
  // Angles are in degrees with 90 pointing up, so a direction of 70 gives a cone from 53 to 87.
  shot.Direction = {direction - 17, direction + 17};
  shot.Gravity = {0, -1100};
  shot.Drag = 2;
  Particles(page, shot).At(x, -900);
}

}  // namespace

Widget<ui::Image> Glow(Node parent, float size, Color color) {
  return Picture(parent, "effects/glow").Size(size).Tint(color).Additive();
}

Widget<ParticleSystem> Twinkles(Node parent, Vec2 area) {
  return Particles(parent, {.Picture = Sprite("effects/spark"),
                            .Additive = true,
                            .Palette = {theme::Gold, theme::Highlight},
                            .Rate = 9,
                            .Loop = true,
                            .PlayOnEnable = true,
                            .Area = area,
                            .Lifetime = {0.6f, 1.1f},
                            .Size = {45, 100},
                            .SizeOverLife = AnimationCurve::Pulse()});
}

Widget<ParticleSystem> StarBurst(Node parent, float reach) {
  return Particles(parent, {.Picture = Sprite("effects/star"),
                            .Palette = {theme::Gold, theme::Highlight, theme::Amber, theme::Sky},
                            .Burst = 28,
                            .PlayOnEnable = true,
                            .Radius = reach * 0.2f,
                            .Lifetime = {0.6f, 1.1f},
                            .Speed = {reach * 1.5f, reach * 3.6f},
                            .Drag = 3.5f,
                            .Size = {36, 76},
                            .Spin = {-260, 260}});
}

Widget<SceneObject> Confetti(Node page) {
  const auto confetti = Group(page, "Confetti").Stretch();
  // The two directions mirror each other about 90, so both cannons lean towards the middle of the
  // page.
  ConfettiCannon(confetti, -760, 70);
  ConfettiCannon(confetti, 760, 110);

  ParticleSettings rain = ConfettiPaper();
  rain.Rate = 12;
  rain.Loop = true;
  rain.Area = {2000, 0};
  rain.Lifetime = {5, 8};
  rain.Speed = {240, 420};
  rain.Direction = {255, 285};
  Particles(confetti, rain).At(side::Top, 0, 40);
  return confetti;
}

Routine PopIn::Grow() {
  const AnimationCurve curve = AnimationCurve::Overshoot();
  // The curve goes past 1 before it settles, and a clamped interpolation would cut that swing off.
  // The lambda may hold `curve` by reference because the coroutine's frame keeps it alive while
  // `Over` runs.
  co_await Over(Duration, [&](float t) { Object().LocalScale = Vec3(LerpUnclamped(From, 1, curve(t))); });
}

void Beckon(Node object, float scale) {
  auto& scaler = object->Add<UILoopScaler>();
  scaler.LoopDuration = 1.2f;
  // The curve ends at the 0 it began with, so one loop of 1.2 seconds joins the next without a
  // jump.
  scaler.Curve = {{0, 0}, {0.5f, 1}, {1, 0}};
  scaler.LoopScale = Vec3(scale);
}

}  // namespace glimmora
