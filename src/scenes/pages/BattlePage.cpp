/*
 * Puts the battle page together from layers and canvases, and gives BattleManager the parts,
 * effect templates and sounds it works with. The containers come first, since AddPage takes them
 * as the page's views and returns the manager that the other builders fill. From then on the order
 * matters: the effects need the top bar, and the announcements need the board inside the
 * battlefield.
 */
#include "scenes/pages/BattlePage.h"

#include "battle/BattleManager.h"
#include "battle/board/PuzzleBoardManager.h"
#include "battle/ui/BattleHud.h"
#include "effects/feedback/DamageTextSpawnListener.h"
#include "effects/feedback/FloatingTexts.h"
#include "scenes/MainScene.h"
#include "scenes/pages/battle/Announcements.h"
#include "scenes/pages/battle/Battlefield.h"
#include "scenes/pages/battle/Equipment.h"
#include "scenes/pages/battle/Skills.h"
#include "scenes/pages/battle/TopBar.h"
#include "scenes/templates/battle/EnemyTemplates.h"
#include "scenes/templates/battle/FeedbackTemplates.h"
#include "scenes/widgets/Widgets.h"

namespace glimmora {
namespace {

// The layers of the battle's camera, back to front. A boss that has just arrived stands over the top bar's panel and
// under what the bar shows.
enum EOrder { Field, Controls, ArrivedBoss, TopBarContents, Info, Effects, Announcements };

// The texts keep below the top bar.
void BuildEffects(Node layer, BattleManager& battle, Node topBar) {
  layer->Add<FloatingTextArea>().Ceiling = topBar;
  battle.SkillEffectParent = Group(layer, "SkillEffects");
  battle.TextEffectParent = Group(layer, "TextEffects").Order(100);
  // These are functions, not objects: the effects are built when they are called for.
  battle.MeteorDeathEffect = BuildMeteorDeathEffect;
  battle.MineBombDeathEffect = BuildMineBombDeathEffect;

  auto& damage = layer->Add<DamageTextSpawnListener>();
  damage.DamageTextTemplate = BuildDamageText;
  damage.CriticalTextTemplate = BuildCriticalText;
  // Shares the parent set above, so it must come after that line.
  damage.TextEffectParent = battle.TextEffectParent;
  damage.CriticalSoundClip = AudioClip("battle/critical");
}

void AddSounds(BattleManager& battle) {
  battle.BattleLoopClip = AudioClip("music/battle");
  battle.BossTransitionClip = AudioClip("jingles/boss_transition");
  battle.BossLoopClip = AudioClip("music/boss");
  battle.EnemyMoveSoundClip = AudioClip("battle/enemy_move");
  battle.ClearTextEffectSoundClip = AudioClip("battle/clear");
  battle.EarthquakeSoundClip = AudioClip("battle/earthquake");
}

}  // namespace

void BuildBattlePage(MainScene& scene) {
  const Node field = scene.AddLayer("Battlefield", scene.BattleCamera, Field);
  const Node controls = scene.AddCanvas("BattleControls", scene.BattleCamera, Controls);
  const Node info = scene.AddCanvas("BattleInfo", scene.BattleCamera, Info);
  const Node effects = scene.AddLayer("BattleEffects", scene.BattleCamera, Effects);
  const Node announcements = scene.AddCanvas("BattleAnnouncements", scene.BattleCamera, Announcements);
  // The one part drawn by the front camera, which fills the screen, while the battle's camera is
  // boxed.
  const Node pause = scene.AddCanvas("BattlePause", scene.FrontCamera, MainScene::Counters);
  auto& battle = scene.AddPage<BattleManager>("BATTLE", ECameraFlag::Battle,
                                              {field, controls, info, effects, announcements, pause});

  // ArrivedBoss and, below, TopBarContents have no container here; the builders receive these
  // orders to place single parts between the canvases.
  BuildBattlefield(field, scene.BattleCamera, battle, ArrivedBoss);
  battle.Hud = BuildTopBar(controls, TopBarContents, info, pause);
  // Reads battle.Hud, so the top bar has to be built and assigned first.
  BuildEffects(effects, battle, battle.Hud->Object());
  BuildSkills(battle, controls, scene.BattleCamera);
  BuildEquipment(battle);
  // The board is searched for below the field, where BuildBattlefield must already have put it.
  BuildAnnouncements(announcements, battle, *field->GetAllInChildren<PuzzleBoardManager>().front());
  AddSounds(battle);
}

}  // namespace glimmora
