/*
 * Builds the meteor, poison cloud and mine skills and the poison skull effect. A skill component
 * receives a template, and the object built from it carries the parts its own component drives:
 * what is seen at first, a sensor for enemies in the cloud and the mine, and an explosion with its
 * sound. The explosion is built along with the object, so it is ready when the component needs it.
 * Meteor and mine share Blast, while the cloud spreads its smoke and burst along a row.
 */
#include "scenes/templates/battle/DamageSkills.h"

#include "effects/skills/CloudSkill.h"
#include "effects/skills/FieldCells.h"
#include "effects/skills/MeteorSkill.h"
#include "effects/skills/MineBombSkill.h"
#include "effects/skills/PoisonCloudObject.h"
#include "framework/tween/Loops.h"
#include "scenes/templates/battle/EnemySensor.h"
#include "scenes/templates/battle/Sparkles.h"

namespace glimmora {
namespace {

using namespace sparkles;

constexpr Color Ember = Color::Hex(0xf2542d), Soot = Color::Hex(0x5a4060, 0.8f);
constexpr Color Slime = Color::Hex(0xb8f05a), Moss = Color::Hex(0x4fae32);
constexpr Color Lilac = Color::Hex(0xb98cf5), Violet = Color::Hex(0x6a3fc9);

// Meteors and mines end alike, each in its own colours.
Widget<ParticleSystem> Blast(Node parent, Color light, Color deep) {
  // The smoke takes the deep colour, and the glow, ring and shards the light one. The burst stays
  // the same for both callers.
  return Effect(parent,
                {Scatter("effects/smoke", 7, 1.7f, 1.6f, {deep, Soot}), Flash("effects/glow", 6.5f, 0.5f, light),
                 Flash("effects/burst", 4, 0.3f, theme::Highlight), Flash("effects/ring", 4.6f, 0.45f, light),
                 Scatter("effects/shard", 8, 0.7f, 2.8f, {light, theme::Highlight})});
}

void BuildMeteor(Node root) {
  auto& meteor = root->Add<MeteorSkillObject>();
  // Three puffs per unit travelled, left behind in world space. They live 0.22 s at most, which
  // sets the length of the trail: at 20 units a second it is about 4.4 units.
  meteor.Meteor = Particles(root, {.Picture = Sprite("effects/smoke"),
                                   .Palette = {theme::Gold, theme::Amber, Ember},
                                   .RateOverDistance = 3,
                                   .Loop = true,
                                   .WorldSpace = true,
                                   .Lifetime = {0.12f, 0.22f},
                                   .Speed = {0, 1.5f},
                                   .Size = {1.2f, 1.7f},
                                   .Angle = {0, 360},
                                   .SizeOverLife = {{0, 1, 0, -0.8f}, {1, 0.2f, -0.8f, 0}}});
  meteor.Rock = Group(root, "Rock");
  WorldSprite(meteor.Rock, "effects/glow").Tint(theme::Amber).Additive().Size(4.2f);
  // Only the rock picture spins. Its glow is a sibling, so it moves with the group but doesn't
  // turn.
  WorldSprite(meteor.Rock, "effects/meteor").Size(1.8f).With<UIAutoRotater>()->RotationSpeed = -300;
  meteor.Explosion = Blast(root, theme::Amber, Ember);
  meteor.ExplosionSoundClip = AudioClip("skills/meteor");
}

// Thin enough for the hit points under it to be read.
Widget<ParticleSystem> CloudSmoke(Node parent, Vec2 row) {
  // Opacity reaches full at a fifth of the life, holds until 0.7 and ends at zero, so nothing pops
  // in or out. A puff that lives 2 s fades in over 0.4 s and out over 0.6 s.
  const AnimationCurve comeAndGo{{0, 0, 0, 6}, {0.2f, 1}, {0.7f, 1}, {1, 0}};
  // The burst fills the row at once, where the rate alone would thicken it slowly. After that, 15
  // a second living about 2.1 s each keep some 31 puffs in the air.
  const auto smoke = Particles(parent, {.Picture = Sprite("effects/smoke"),
                                        .Palette = {Slime.WithAlpha(0.19f), Moss.WithAlpha(0.26f)},
                                        .Burst = 18,
                                        .Rate = 15,
                                        .Loop = true,
                                        .Area = row,
                                        .Lifetime = {1.6f, 2.6f},
                                        .Speed = {0.05f, 0.15f},
                                        .Size = {1.6f, 2.2f},
                                        .Angle = {0, 360},
                                        .Spin = {-20, 20},
                                        .AlphaOverLife = comeAndGo});
  // The bubbles are a child of the smoke, so the one returned widget carries both.
  Particles(smoke, {.Picture = Sprite("effects/bubble"),
                    .Palette = {Slime},
                    .Rate = 7,
                    .Loop = true,
                    .Area = row,
                    .Lifetime = {1, 1.5f},
                    .Speed = {0.3f, 0.7f},
                    .Direction = {80, 100},
                    .Size = {0.25f, 0.55f},
                    .AlphaOverLife = comeAndGo});
  return smoke;
}

Widget<ParticleSystem> CloudBurst(Node parent, Vec2 row) {
  ParticleSettings fumes = Scatter("effects/smoke", 20, 1.7f, 1.6f, {Slime, Moss});
  fumes.Area = row;
  const auto burst = Particles(parent, fumes);
  // Five clouds at x = -5.2, -2.6, 0, 2.6 and 5.2. The outer ones reach 5.2 + 1.6 = 6.8, a little
  // past the 6.2 at which a row 12.4 wide ends.
  for (int puff = -2; puff <= 2; ++puff) Particles(burst, Pop("effects/cloud", 3.2f, 0.7f)).At(2.6f * puff, 0.1f);
  return burst;
}

void BuildCloud(Node root) {
  // One size for sensor, smoke and burst, so that what is seen and what detects enemies cover the
  // same stretch.
  const Vec2 row{12.4f, 0.5f};
  auto& cloud = root->Add<PoisonCloudObject>();
  // The cloud takes its own place, wherever the root was before. Integer division gives the middle
  // column when the count is odd: 7 / 2 is index 3.
  root->SetPosition(FieldCellPosition({ColumnCount / 2, PoisonCloudObject::Row}));
  cloud.Coll = EnemySensor(root);
  cloud.Coll->Size = row;
  cloud.CloudSmoke = CloudSmoke(root, row);
  cloud.CloudExplosion = CloudBurst(root, row);
  cloud.ExplosionSoundClip = AudioClip("skills/cloud");
}

void BuildMine(Node root) {
  // Far enough down to lie beneath an enemy and the glow behind it, which elites and bosses draw
  // at -1.
  constexpr int UnderEnemies = -15;
  auto& mine = root->Add<MineBombObject>();
  mine.Detector = EnemySensor(root);
  // Gives the sensor its shape. It is much narrower than the 1.55 picture, so touching the mine's
  // edge doesn't count as stepping on it.
  mine.Detector->Radius = 0.3f;
  const auto body = WorldSprite(root, "effects/glow").Size(3.2f).Tint(Lilac).Additive().Order(UnderEnemies);
  WorldSprite(body, "effects/mine").Size(1.55f);
  // The mine picture is a child of the glow, so both pulse together, and hiding mine.Mine hides
  // both.
  body.With<UILoopScaler>()->LoopScale = {1.08f, 1.08f, 1};
  mine.Mine = body;
  // The puff of the mine being laid. No reference is kept, unlike the blast below, which the
  // component needs later.
  OneShot(root, {Scatter("effects/smoke", 5, 0.9f, 1, {Lilac, Violet}), Flash("effects/ring", 2.4f, 0.45f, Lilac)});
  mine.Explosion = Blast(root, Lilac, Violet);
  mine.ExplosionSoundClip = AudioClip("skills/mine_blast");
}

}  // namespace

void BuildMeteorSkill(Node root) { root->Add<MeteorSkill>().MeteorTemplate = BuildMeteor; }

void BuildCloudSkill(Node root) { root->Add<CloudSkill>().CloudTemplate = BuildCloud; }

void BuildMineBombSkill(Node root) {
  auto& skill = root->Add<MineBombSkill>();
  skill.MineBombObjectTemplate = BuildMine;
  skill.DigSoundClip = AudioClip("skills/mine_dig");
}

// Bubbles and skull form one effect, so the component has a single thing to handle.
void BuildPoisonSkull(Node root) {
  root->Add<PoisonSkullEffectObject>().Skull =
      Effect(root, {Scatter("effects/bubble", 4, 0.5f, 1.1f, {Slime}), Pop("effects/skull", 1.1f, 0.9f)});
}

}  // namespace glimmora
