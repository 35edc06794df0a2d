/*
 * Supplies the template of each skill and gives the battle what is needed to cast them: the
 * buttons, a queue that shows the skill's name, and the spawner of the powder grains. The queue
 * and the powder are separate objects under the battle that share its effect parent and one
 * camera. SkillTemplates stands apart from BuildSkills and touches no battle.
 */
#include "scenes/pages/battle/Skills.h"

#include "battle/BattleManager.h"
#include "effects/skills/SkillBase.h"
#include "effects/skills/SkillNameTextEffect.h"
#include "effects/skills/SkillPointPowder.h"
#include "effects/skills/SkillPowderSpawnManager.h"
#include "effects/skills/SkillQueueController.h"
#include "scenes/pages/battle/SkillButtonRow.h"
#include "scenes/templates/battle/ControlSkills.h"
#include "scenes/templates/battle/DamageSkills.h"
#include "scenes/templates/battle/Sparkles.h"
#include "scenes/widgets/ArtNames.h"
#include "scenes/widgets/Widgets.h"

namespace glimmora {
namespace {

// Over the middle of the board, which takes no input while a skill runs.
void BuildSkillName(Node root) {
  const auto banner = Widget(*root).Named("SkillName").At(0, -6.5f).Order(1).With<SkillNameTextEffect>();
  banner->Curve = AnimationCurve::Overshoot();
  WorldSprite(root, "ui/ribbon").Size(11.6f, 1.8f).Scale(1.2f).Tint(Color::Hex(0x5c5478));
  const auto name = Label(root).FontSize(1.15f).Size(9.6f, 1.5f).At(0, 0.14f);
  // Both fields point at the same object, once as the label that takes a key and once as the plain
  // text beneath it.
  banner->SkillNameLabel = name;
  banner->Text = name.As<ui::Label>();
  ParticleSettings glitter = sparkles::Sparks("effects/spark", 14, 1, 3, {theme::Highlight});
  glitter.Area = {10, 0};
  // Puts the glitter behind the ribbon.
  sparkles::OneShot(root, {glitter}).Order(-1);
}

// Grains fan out sideways and upwards before they dive to the button.
void BuildGrain(Node root) {
  auto& grain = root->Add<SkillPointPowder>();
  grain.Main = root->Add<SpriteRenderer>();
  grain.Main->Size = Vec2(0.66f);
  // All four curves run from 0 to 1, so a grain starts at its source and ends at its goal
  // whichever it follows. The _0 curves begin with a negative slope and so lead away from the goal
  // at first; the _1 curves head for it at once.
  grain.XCurve_0 = {{0, 0, 0, -1.2f}, {1, 1, 2, 0}};
  grain.XCurve_1 = {{0, 0, 0, 3}, {1, 1, 0, 0}};
  grain.YCurve_0 = {{0, 0, 0, -0.6f}, {1, 1, 1.6f, 0}};
  grain.YCurve_1 = {{0, 0, 0, 0.5f}, {1, 1, 0.8f, 0}};
  // A new element needs a grain picture under its art name.
  for (EType element : Elements) grain.TypeSprites[element] = Sprite("elements/grain_" + ArtName(element));
}

}  // namespace

std::map<ESkill, Template> SkillTemplates() {
  std::map<ESkill, Template> templates{{ESkill::Meteor, BuildMeteorSkill}, {ESkill::Cloud, BuildCloudSkill},
                                       {ESkill::Freeze, BuildFreezeSkill}, {ESkill::Knockback, BuildKnockBackSkill},
                                       {ESkill::Charge, BuildChargeSkill}, {ESkill::Minebomb, BuildMineBombSkill}};
  for (auto& [skill, build] : templates) {
    // The builder is copied into the function before the assignment replaces it. Captured by
    // reference, it would be the wrapper itself and call itself without end.
    build = [skill, build](Node root) {
      build(root);
      // Must follow the builder, which adds the SkillBase that is looked up here.
      root->Get<SkillBase>()->Skill = skill;
    };
  }
  return templates;
}

// SkillEffectParent is copied from the battle twice below, so it must be set before the call.
void BuildSkills(BattleManager& battle, Node canvas, Ref<Camera> camera) {
  battle.SkillButtons = SkillButtonRow(canvas);
  battle.PoisonedSkullEffectTemplate = BuildPoisonSkull;

  const auto queue = Group(battle.Object(), "SkillQueue").With<SkillQueueController>();
  // One camera fills every role, here and for the powder, so the buttons and the effects share the
  // same view.
  queue->BattleUICamera = queue->BattleEffectCamera = camera;
  queue->SkillNameTextEffectTemplate = BuildSkillName;
  queue->SkillEffectParent = battle.SkillEffectParent;

  const auto powder = Group(battle.Object(), "SkillPowder").With<SkillPowderSpawnManager>();
  powder->EnemyCamera = powder->EffectCamera = powder->UICamera = camera;
  // The spawner needs no picture, only its component; the grains are what is seen.
  powder->SkillPowderSpawnerTemplate = [](Node root) { root->Add<SkillPointPowderSpawner>(); };
  powder->SkillPowderTemplate = BuildGrain;
  powder->SkillEffectParent = battle.SkillEffectParent;
}

}  // namespace glimmora
