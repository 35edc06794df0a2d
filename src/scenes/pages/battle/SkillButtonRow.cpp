/*
 * Builds four skill buttons in a row and returns them from left to right. Each is made in three
 * passes: the face with its two gauges, the lights that lie on the face, and the chain above it
 * all. The passes fill the fields of SkillButton, and the second one relies on the frame that the
 * first has stored. The blink evaluator and the spinner's sprites are kept once, on the row, and
 * not per button.
 */
#include "scenes/pages/battle/SkillButtonRow.h"

#include "effects/skills/SkillButton.h"
#include "effects/skills/SkillButtonVisuals.h"
#include "framework/tween/Tweens.h"
#include "framework/tween/ZELKTweener.h"
#include "scenes/widgets/Widgets.h"

namespace glimmora {
namespace {

Widget<ui::Image> Gauge(Node parent) {
  // Used for both gauges of a button, so that they cover each other exactly.
  const auto gauge = Picture(parent, "skills/gauge").Size(296);
  gauge->FillMethod = ui::EFillMethod::Radial;
  return gauge;
}

// The frame ducks, then stays swollen for as long as the skill runs.
void AddCastTween(Widget<ui::Image> frame) {
  frame.With<ZELKTweener>()->tweenDuration = 0.25f;
  const auto swell = frame.With<ScaleTween>();
  swell->Start = Vec3(1);
  swell->End = Vec3(1.16f);
  // The curve leaves the range from 0 to 1 on purpose. At -0.5 the scale is 1 - 0.5 * 0.16 = 0.92,
  // at 1.3 it is about 1.21, and at 1 it rests at 1.16.
  swell->Curve = {{0, 0, 0, -4}, {0.25f, -0.5f}, {0.75f, 1.3f}, {1, 1}};
}

// The frame is dimmed to serve as the gauge's track. New points show white until the element's colour catches up.
void BuildFace(SkillButton& button) {
  const auto frame = Picture(button.Object(), "elements/ring_none").Named("Frame").Tint(Color::Hex(0x595070));
  AddCastTween(frame);
  button.ButtonFrame = frame;
  button.Grayscalers = {frame.With<ui::Grayscale>()};
  // Later children lie over earlier ones: first this disc, then the cat, then the gauges.
  Picture(frame, "ui/circle").Size(246).Tint(theme::PanelDeep);
  button.Cat = Picture(frame, "cats/fire_normal").Size(204).At(0, 2);
  button.Fill = Gauge(frame);
  button.Follow = Gauge(frame);
  const auto follower = frame.With<SkillButtonGaugeFollower>();
  // The follower drives the second gauge only and gets the button to compare with.
  follower->Follower = button.Follow;
  follower->TargetButton = button;
}

void BuildReadyLights(SkillButton& button) {
  // BuildFace must have run, as it sets ButtonFrame. Being children of the frame, the lights swell
  // with it during a cast.
  const Node frame = button.ButtonFrame->Object();
  const auto glow = Picture(frame, "skills/glow").Size(410).Additive();
  glow.With<SkillButtonGaugeBlinker>()->Glow = glow;
  button.GaugeGlow = glow;

  const auto spinner = Picture(frame, "skills/spinner_0");
  spinner.With<SkillButtonAvailableSpinner>()->Spinner = spinner;
  button.Spinner = spinner;

  const auto flash = Picture(frame, "effects/glow").Size(520).Additive();
  button.CatGlow = flash.With<SkillButtonCatGlowEffect>();
  button.CatGlow->rawImage = flash;
  button.CatGlow->Duration = 0.6f;
  // Starts and ends at 0, so the flash leaves nothing behind once it is over.
  button.CatGlow->Curve = {{0, 0, 0, 8}, {0.2f, 1}, {1, 0}};
}

void BuildChain(SkillButton& button) {
  // These three hang on the button and not on the frame, so the cast tween does not scale them.
  // They are made last and therefore lie over the face.
  button.Chain = Picture(button.Object(), "skills/chain");
  button.ChainCounter = Text(button.Object()).Named("ChainCounter").FontSize(72);
  button.Darken = Picture(button.Object(), "ui/circle").Size(304);
}

}  // namespace

std::vector<Ref<SkillButton>> SkillButtonRow(Node canvas) {
  const auto row = Group(canvas, "SkillButtons").At(side::Bottom, 0, 180);
  row.With<SkillButtonGaugeBlinkEvaluator>();
  auto& spinnerSprites = row.With<SkillButtonSpinnerIndexer>()->Sprites;
  // Loads spinner_0 to spinner_5; each button's spinner starts out with the first.
  for (int frame = 0; frame < 6; ++frame) spinnerSprites.emplace_back("skills/spinner_" + std::to_string(frame));

  std::vector<Ref<SkillButton>> buttons;
  for (int slot = 0; slot < 4; ++slot) {
    // Centres the row: slots 0 to 3 stand at -517.5, -172.5, 172.5 and 517.5, which leaves 45
    // between buttons of 300.
    const auto button =
        Group(row, "Skill" + std::to_string(slot)).Size(300).At(345 * (slot - 1.5f), 0).With<SkillButton>();
    button->Button = Tappable(button);
    button->SkillGaugeFullSoundClip = AudioClip("skills/gauge_full");
    BuildFace(*button);
    BuildReadyLights(*button);
    BuildChain(*button);
    buttons.push_back(button);
  }
  return buttons;
}

}  // namespace glimmora
