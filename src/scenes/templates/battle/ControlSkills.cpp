/*
 * Builds the freeze, knock-back and charge skills and the effects they show. A skill builder only
 * adds the component and hands it a template and a sound, so the nodes of an effect are made when
 * its template runs, not along with the skill. ChargeFlash is a function that returns a template,
 * because the colour is up to the caller.
 */
#include "scenes/templates/battle/ControlSkills.h"

#include "effects/skills/ChargeSkill.h"
#include "effects/skills/FreezeSkill.h"
#include "effects/skills/KnockBackSkill.h"
#include "scenes/templates/battle/Sparkles.h"

namespace glimmora {
namespace {

using namespace sparkles;

constexpr Color Breeze = Color::Hex(0xb4f0e2);

// About the middle of the field.
void BuildBlizzard(Node root) {
  // All 44 flakes start in one burst spread over the area. Straight down is 270 degrees, so 235 to
  // 265 makes them fall with a lean to the left. They grow from nothing to full size in the first
  // fifth of their life instead of popping up.
  const ParticleSettings snow{.Picture = Sprite("effects/snowflake"),
                              .Palette = {Color::White, theme::Sky},
                              .Burst = 44,
                              .Area = {13.3f, 14},
                              .Lifetime = {0.9f, 1.7f},
                              .Speed = {0.8f, 2},
                              .Direction = {235, 265},
                              .Size = {0.4f, 1.1f},
                              .Angle = {0, 60},
                              .Spin = {-90, 90},
                              .SizeOverLife = {{0, 0, 0, 8}, {0.2f, 1}}};
  OneShot(root, {Flash("effects/glow", 18, 0.7f, theme::Sky.WithAlpha(0.7f)),
                 Flash("effects/ring", 15, 0.5f, theme::Sky), snow, Pop("skills/icon_freeze", 5, 0.8f)})
      .At(0, 5.1f);
}

// Rises from the board's top edge.
void BuildWind(Node root) {
  // Four at once and 26 a second for 0.55 s make about 18 gusts. At 16 to 21 units a second for
  // 0.6 to 0.72 s, each travels some 10 to 15 units upwards.
  const ParticleSettings gusts{.Picture = Sprite("effects/wind"),
                               .Palette = {Color::White, Breeze},
                               .Burst = 4,
                               .Rate = 26,
                               .Duration = 0.55f,
                               .Area = {12.4f, 1},
                               .Lifetime = {0.6f, 0.72f},
                               .Speed = {16, 21},
                               .Direction = {88, 92},
                               .Size = {2.6f, 4},
                               .FaceDirection = true,
                               .AlphaOverLife = {{0, 0, 0, 8}, {0.15f, 0.9f}, {0.7f, 0.8f}, {1, 0}}};
  // Copied before anything is overridden, so a change to the count, area or duration of the gusts
  // reaches all three.
  ParticleSettings streaks = gusts, leaves = gusts;
  streaks.Picture = Sprite("effects/streak");
  leaves.Picture = Sprite("effects/leaf");
  leaves.Lifetime = {0.8f, 1.1f};
  // Slower than the gusts but longer-lived, so the leaves cover a similar distance: 8 to 16.5
  // units.
  leaves.Speed = {10, 15};
  leaves.Direction = {78, 102};
  leaves.Size = {0.6f, 1};
  leaves.Spin = {-500, 500};
  OneShot(root, {streaks, gusts, leaves}).At(0, -3.1f);
}

void BuildBolt(Node root) {
  auto& bolt = root->Add<ChargeThunderObject>();
  // Loads bolt_0 to bolt_3 in playing order; another frame needs both a picture and a higher
  // bound.
  for (int frame = 0; frame < 4; ++frame) bolt.Sprites.emplace_back("effects/bolt_" + std::to_string(frame));
  // The pivot on the left edge puts the start of the bolt at the root, so turning or stretching it
  // leaves that end in place.
  bolt.SR = WorldSprite(root, "effects/bolt_0").Pivot(side::Left).Size(2.56f, 1.9f).Order(1);
}

}  // namespace

void BuildFreezeSkill(Node root) {
  auto& skill = root->Add<FreezeSkill>();
  skill.EffectTemplate = BuildBlizzard;
  skill.FreezeEnemySoundClip = AudioClip("skills/freeze");
}

void BuildKnockBackSkill(Node root) {
  auto& skill = root->Add<KnockBackSkill>();
  skill.EffectTemplate = BuildWind;
  skill.WindSoundClip = AudioClip("skills/wind");
}

void BuildChargeSkill(Node root) {
  auto& skill = root->Add<ChargeSkill>();
  // A call, not a bare function name as for the bolt: the result is the template, already bound to
  // gold.
  skill.OnButtonChargeEffectTemplate = ChargeFlash(theme::Gold);
  skill.ElectricShockEffectTemplate = BuildBolt;
  skill.SkillPointChargingSoundClip = AudioClip("skills/charge");
}

Template ChargeFlash(Color color) {
  // The colour is captured by value, since the template is run after this function has returned.
  return [color](Node root) {
    // Three at once and nine a second for 0.6 s come to about eight pluses, drifting straight up.
    const ParticleSettings pluses{.Picture = Sprite("effects/plus"),
                                  .Palette = {color, Color::White},
                                  .Burst = 3,
                                  .Rate = 9,
                                  .Duration = 0.6f,
                                  .Area = {2.4f, 1.6f},
                                  .Lifetime = {0.7f},
                                  .Speed = {1.4f, 2.4f},
                                  .Direction = {90},
                                  .Size = {0.45f, 0.75f}};
    OneShot(root,
            {Flash("effects/glow", 4, 0.4f, color.WithAlpha(0.55f)), Flash("effects/ring", 3.6f, 0.4f, color), pluses});
  };
}

}  // namespace glimmora
