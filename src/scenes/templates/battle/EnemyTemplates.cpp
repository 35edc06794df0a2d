/*
 * Builds the soldier, elite and boss enemies and the effects of spawning and dying. The three
 * ranks go through BuildEnemy, which puts movement, collider and sounds on the root and then has
 * BuildFigure and BuildConditions fill a centre node sized for one or two squares. BuildFigure has
 * to come first, since the other hangs sweat on the body it stores. Elite and boss add their own
 * parts afterwards, and ArrivedBoss keeps adjusting the boss's layer and scale to where it stands.
 */
#include "scenes/templates/battle/EnemyTemplates.h"

#include "battle/Grid.h"
#include "battle/field/EnemyAnimator.h"
#include "battle/field/EnemyBoss.h"
#include "battle/field/EnemyViewer.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/common/GlimmoraExtensions.h"
#include "scenes/templates/battle/Sparkles.h"

namespace glimmora {
namespace {

using namespace sparkles;
using GlimmoraExtensions::BoardSquareSize;
using GlimmoraExtensions::ToBoardPosition;

constexpr Color Flame = Color::Hex(0xff7a2e), Venom = Color::Hex(0xb8f05a), Gloom = Color::Hex(0xb98cf5);

// Across all enemies, above their bodies.
enum EEnemyOrder { Numbers = 1, Effects };

// `cells` is the length of its edge.
void BuildFigure(EnemyBase& enemy, Node center, float cells) {
  auto& animator = center->Add<EnemyAnimator>();
  auto& viewer = center->Add<EnemyViewer>();
  enemy.EnemyAnimator = animator;
  enemy.EnemyViewer = viewer;

  // The figure is shifted back by as much as the anchor is raised, so it stays where it was, but
  // turning or scaling the anchor now happens about the anchor's height instead of the centre.
  animator.Anchor = Group(center, "Anchor").At(0, EnemyAnimator::RestHeight);
  const auto figure = Group(animator.Anchor, "Figure").At(0, -EnemyAnimator::RestHeight);
  const std::string stem = "enemies/none_soldier_";
  // Viewer and animator hold the same sprite, so the last to tint it wins. It starts clear and
  // shows nothing until one of them colours it. The same goes for the additive layer below.
  viewer.FillLayer = animator.Fill = WorldSprite(figure, stem + "fill").Tint(Color::Clear);
  viewer.Body = WorldSprite(figure, stem + "body").Named("Body");
  animator.Body = viewer.Body->Object();
  enemy.Blinker = WorldSprite(animator.Body, stem + "open").With<EnemyEyeBlinker>();
  viewer.AdditiveLayer = animator.Adder = WorldSprite(figure, stem + "fill").Additive().Tint(Color::Clear);

  // Size and place follow the edge length, but the font grows more slowly: 0.56 for one square and
  // 0.86 for two.
  viewer.HP = Text(figure)
                  .Named("HP")
                  .FontSize(0.26f + 0.3f * cells)
                  .Size(1.6f * cells, 0)
                  .At(0, -0.58f * cells)
                  .Order(Numbers);
  viewer.HP->Material.OutlineWidth = 0.12f;
  animator.HPDisplay = viewer.HP->Object();

  // Hung from the centre, not the figure, so the animator's movement of the anchor doesn't carry
  // the effects along.
  viewer.HitSparks = Effect(center, {Sparks("effects/spark", 8, 0.8f, 1.7f), Flash("effects/burst", 2, 0.2f)})
                         .At(0, -0.4f * cells)
                         .Order(Effects);
  viewer.DeathBurst =
      Effect(center, {Scatter("effects/dot", 14, 0.5f, 1.9f), Scatter("effects/smoke", 5, 1.2f, 0.8f, {theme::Muted}),
                      Flash("effects/ring", 3, 0.4f), Sparks("effects/star", 5, 0.5f, 1.6f, {theme::Gold})})
          .Scale(cells)
          .Order(Effects);
}

void BuildConditions(EnemyBase& enemy, Node center, float cells) {
  // The group is scaled, so its children are sized for a single square: the ice, one square wide
  // here, covers two on a boss.
  const auto overlays = Group(center, "Conditions").Scale(cells);
  enemy.DamageShield = WorldSprite(overlays, "enemies/shield");
  // The sprite is switched off, not its object, so it has to be enabled the same way.
  enemy.DamageShield->SetEnabled(false);

  const auto ice = WorldSprite(overlays, "enemies/ice").Size(BoardSquareSize);
  enemy.Ice = ice.With<EnemyIceController>();
  enemy.Ice->IceRenderer = ice;
  enemy.Ice->Breaker =
      Particles(overlays, Scatter("effects/shard", 12, 0.6f, 1.6f, {theme::Sky, Color::White})).Order(Effects);

  // Follows the body as the animator moves it. It lies outside the scaled group, so its offset is
  // multiplied by cells here.
  enemy.DebuffSweat = Particles(enemy.EnemyAnimator->Body, {.Picture = Sprite("enemies/sweat"),
                                                            .Burst = 1,
                                                            .Rate = 2,
                                                            .Loop = true,
                                                            .Lifetime = {0.8f},
                                                            .Speed = {0.7f, 1},
                                                            .Direction = {20, 70},
                                                            .Gravity = {0, -3},
                                                            .Size = {0.36f}})
                          .At(0.45f * cells, 0.5f * cells)
                          .Order(Effects);
}

// The top bar covers the field's top row and the entry row above it, where a boss stands when it has just arrived.
// Such a boss is drawn in a layer of its own, over the bar's panel and under what the bar shows, and no taller than
// the camera leaves room for.
class ArrivedBoss : public Component {
 public:
  // The type is qualified because the member of the same name hides it inside the class.
  Ref<glimmora::Layer> Layer;
  Node Center;

 private:
  // The figure's height above its feet, breathing in.
  static constexpr float Reach = 2 * BoardSquareSize * 1.04f;

  // Runs late in the frame, so that layer and scale fit the place the boss has moved to.
  void LateUpdate() override {
    const auto cells = Object().Get<EnemyBase>()->Points();
    // Rows count from 0, so FieldRowCount - 1 is the top row and anything higher is the entry row.
    // One cell up there is enough: a boss with its lower half in row FieldRowCount - 2 still gets
    // the layer.
    Layer->SetEnabled(std::ranges::any_of(cells, [](GridPoint cell) { return cell.y >= FieldRowCount - 1; }));

    // It slides in as small as it stands in the top row, and grows back as it steps down, feet on the ground.
    const float topRow = Object().Parent()->Position().y + ToBoardPosition({0, FieldRowCount - 1}).y;
    // The root stands at the centre of the lower left square, so the feet are half a square below
    // it. While the boss is above the top row, the smaller value keeps the feet, and with them the
    // scale, at what they will be in that row.
    const float feet = std::min(Object().Position().y, topRow) - BoardSquareSize / 2;
    const Camera& camera = *Layer->Camera;
    // The room between the feet and the camera's upper edge, as a share of the full height. Reach
    // is 2.08 squares, so 1.56 squares of room give 0.75. Ample room is capped at 1.
    const float scale = Clamp01((camera.Object().Position().y + camera.OrthographicSize - feet) / Reach);
    Center->LocalScale = {scale, scale, 1};
    // Keeps the feet on the ground. Half the figure is scale squares high, so the centre belongs
    // scale - 0.5 squares above the root: 0.5 at full size, 0.25 at 0.75, and the feet are at -0.5
    // both times. This overwrites the centre's position and scale each frame, so other motion
    // belongs on its children.
    Center->SetLocalPosition({BoardSquareSize / 2, BoardSquareSize * (scale - 0.5f), 0});
  }
};

// Returns the enemy's visual centre.
Node BuildEnemy(EnemyBase& enemy, EEnemy rank) {
  const Node root = enemy.Object();
  const float cells = rank == EEnemy::Boss ? 2 : 1;
  // From the centre of the root's square to that of the whole enemy: zero for one square, half a
  // square right and up for a boss.
  const Vec2 middle((cells - 1) * BoardSquareSize / 2);
  root->Name = ToString(rank);
  enemy.EnemyRank = rank;
  enemy.MoveController = root->Add<OnBoardMovementController>();
  enemy.HurtSoundClip = AudioClip("battle/enemy_hurt");
  enemy.DeathSoundClip = AudioClip("battle/enemy_death");
  enemy.IceBrekingSoundClip = AudioClip("battle/ice_break");

  root->Add<EnemyDamageDetector>();
  auto& collider = root->Add<Collider>();
  // The layer is what enemy sensors look for, while Detects lets this enemy notice projectiles.
  collider.Layer = layers::Enemy;
  collider.Detects = layers::Projectile;
  collider.Offset = middle;
  // Leaves 0.3 free on each side, so enemies on adjacent squares don't touch.
  collider.Size = Vec2(cells * BoardSquareSize - 0.6f);

  const Node center = Group(root, "Center").At(middle.x, middle.y);
  BuildFigure(enemy, center, cells);
  BuildConditions(enemy, center, cells);
  return center;
}

// The size scales the effect as a whole: at the boss's 2.4, the ring of 4.4 grows to about 10.6.
void BuildExplosion(Node root, Color color, float size) {
  OneShot(root,
          {Scatter("effects/smoke", 8, 1.5f, 1.3f, {theme::Panel, theme::Accent}),
           Flash("effects/glow", 5, 0.5f, color), Flash("effects/burst", 3.2f, 0.3f, theme::Highlight),
           Flash("effects/ring", 4.4f, 0.5f, color), Sparks("effects/spark", 16, 0.7f, 2.6f, {color, theme::Gold})})
      .Scale(size);
}

void BuildBossDeathEffect(Node root) {
  BuildExplosion(root, theme::Amber, 2.4f);
  // Stretches one flash into a series: 14 a second for 0.9 s add about a dozen, scattered over a
  // square 3.6 wide.
  ParticleSettings aftershocks = Flash("effects/burst", 3, 0.35f, theme::Gold);
  aftershocks.Rate = 14;
  aftershocks.Duration = 0.9f;
  aftershocks.Area = Vec2(3.6f);
  OneShot(root, {aftershocks});
}

}  // namespace

void BuildSoldier(Node root) { BuildEnemy(root->Add<EnemyBase>(), EEnemy::Soldier); }

void BuildElite(Node root) {
  auto& elite = root->Add<EnemyBase>();
  BuildEnemy(elite, EEnemy::Elite);
  // Needs the animator that BuildEnemy has just set. Hung from the body, the glow moves with it,
  // and -1 puts it behind.
  WorldSprite(elite.EnemyAnimator->Body, "effects/glow").Size(3.8f).Tint(theme::Amber).Additive().Order(-1);
}

void BuildBoss(Node root, Ref<Camera> camera, int arrivedOrder) {
  auto& boss = root->Add<EnemyBoss>();
  const Node center = BuildEnemy(boss, EEnemy::Boss);
  auto& arrived = root->Add<ArrivedBoss>();
  arrived.Layer = root->Add<Layer>();
  // Also the camera whose upper edge limits the boss's height in ArrivedBoss.
  arrived.Layer->Camera = camera;
  arrived.Layer->Order = arrivedOrder;
  arrived.Center = center;
  WorldSprite(boss.EnemyAnimator->Body, "effects/glow")
      .Size(6.4f)
      .Tint(theme::Alarm.WithAlpha(0.5f))
      .Additive()
      .Order(-1);

  const auto pips = Row(center, 0.02f).At(0, -2).Order(Effects);
  // One hidden pip for each shield the boss can have at most, so a change in shields only switches
  // pips on or off. The flash is a child of its pip and stays hidden with it.
  for (int i = 0; i < BossValue::MostShields; ++i) {
    const auto pip = Group(pips, "Pip").Size(0.72f).Hidden();
    WorldSprite(pip, "enemies/pip");
    OneShot(pip, {Flash("effects/glow", 2, 0.4f, theme::Gold)});
    boss.Shield.push_back(pip);
  }

  // The text rises from the boss's feet to its crown.
  boss.FireBossRecoverText =
      Text(Group(center, "Recovery").At(0, -2.2f)).FontSize(1).Tint(theme::Mint).Order(Effects + 1);
  boss.FireBossRecoverText->SetEnabled(false);
  ParticleSettings pluses = Scatter("effects/plus", 14, 0.7f, 1, {theme::Mint});
  pluses.Area = Vec2(3);
  // Positive, so the pluses are drawn upwards.
  pluses.Gravity = {0, 5};
  // Cleared so that the pluses stay upright while they rise.
  pluses.Angle = pluses.Spin = {};
  boss.RecoverEffect =
      Effect(center, {Flash("effects/glow", 7, 0.7f, theme::Mint.WithAlpha(0.6f)), pluses}).Order(Effects);
  // A template, unlike RecoverEffect: none of its nodes exist until it is run, and they needn't
  // belong to the boss.
  boss.BossDeathEffect = BuildBossDeathEffect;

  boss.ToxicSoldierSpawnSoundClip = AudioClip("boss/call_guards");
  boss.FreezePuzzleSoundClip = AudioClip("boss/freeze_piece");
  boss.RecoverHPSoundClip = AudioClip("boss/heal");
  boss.LongDistanceMoveSoundClip = AudioClip("boss/long_move");
  boss.RecoverShieldSoundClip = AudioClip("boss/shield_up");
  boss.BreakSkillButtonSoundClip = AudioClip("boss/break_button");
  boss.LightShieldOffSoundClip = AudioClip("boss/shield_off");
}

void BuildGuardSpawnEffect(Node root) {
  OneShot(root, {Scatter("effects/smoke", 8, 1.4f, 1, {Venom}), Flash("effects/ring", 3, 0.5f, Venom),
                 Sparks("effects/bubble", 8, 0.5f, 1.6f, {Venom})});
}

// Differs from the mine's version only in colour. A change to BuildExplosion reaches both, and the
// boss's death as well.
void BuildMeteorDeathEffect(Node root) { BuildExplosion(root, Flame, 1); }

void BuildMineBombDeathEffect(Node root) { BuildExplosion(root, Gloom, 1); }

}  // namespace glimmora
