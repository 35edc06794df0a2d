/*
 * Pictures skills, items and damage numbers in battle. Most scripts call EnterCrowdedField for a
 * fixed pattern of enemies and partly charged skill buttons, set off a skill or a link, and then
 * let ShootSeries save the animation at chosen seconds. CastOf makes a whole scenario out of a cat
 * and its moments. The waits are tied to the animations, so a change in their timing calls for new
 * moments here.
 */
#include "Studio.h"
#include "battle/BattleManager.h"
#include "battle/Grid.h"
#include "framework/core/Format.h"
#include "framework/localization/ZELKLocalizationManager.h"
#include "support/SkillRig.h"

namespace glimmora {
namespace {

using enum ECat;
using enum EEquipment;

const std::array<std::string, 4> Board{"WTFTIIT", "IIFPTFI", "TFTFFFI", "WFTTFWP"};

void EnterCrowdedField(SkillRig& game, const Loadout& loadout, int lowestRow = 2) {
  game.Enter(loadout);
  game.ClearField();
  for (int y = lowestRow; y < FieldRowCount; ++y) {
    for (int x = 0; x < ColumnCount - 2; ++x) {
      // Leaves out every third cell, shifts odd rows by one column and keeps row 6 empty. In row
      // 2, x 0 and 1 are filled and x 2 is not; in row 3, x 0 is left out, and x 1 and 2 land in
      // columns 2 and 3.
      if ((x + 2 * y) % 3 != 0 && y != 6) game.Place({x + y % 2, y}, 900, EEnemy::Soldier, Elements[y % 6]);
    }
  }
  // Gives each button a different charge: 0.3 for index 0, 0.55 for index 1 and 0.8 for index 2.
  for (auto button : BattleManager::Instance->SkillButtons) button->AddSkillPoint(0.3f + 0.25f * button->Index);
  game.Wait(2);
}

// Pictures at these seconds from now.
void ShootSeries(Studio& studio, SkillRig& game, const std::string& name, std::vector<double> moments) {
  double now = 0;
  for (size_t i = 0; i < moments.size(); ++i) {
    // The moments count from the start of the series, so only the difference is waited for: {0.68,
    // 1.15} waits 0.68 and then 0.47. They must be in rising order. Saving takes no game time.
    game.Wait(moments[i] - std::exchange(now, moments[i]));
    studio.Save(name + "_" + std::to_string(i + 1));
  }
}

Scenario CastOf(const std::string& name, ECat cat, std::vector<double> moments) {
  return {"skill_" + name, [=](Studio& studio) {
            SkillRig game(studio.Options());
            EnterCrowdedField(game, {.Cats = {cat}});
            // The deck holds only this cat, so its skill is in the first entry.
            game.Request(BattleManager::ListPlayerBattleData[0].Skill);
            ShootSeries(studio, game, "skill_" + name, moments);
            game.AwaitInput();
            // Passes a turn to show what the skill has left on the field. For "cloud" the files
            // are skill_cloud_1, skill_cloud_2 and skill_cloud_next_turn_1.
            game.SkipTurn();
            ShootSeries(studio, game, "skill_" + name + "_next_turn", {0.15});
          }};
}

const Scenario casts[] = {
    CastOf("meteor", FireLegendCat, {0.68, 1.15}), CastOf("cloud", ToxicRareCat, {0.5, 2.5}),
    CastOf("freeze", IceEpicCat, {0.5}),           CastOf("knockback", WindRareCat, {0.7}),
    CastOf("charge", LightEpicCat, {0.5}),         CastOf("minebomb", DarkLegendCat, {0.6}),
};

const Scenario broken("skill_broken", [](Studio& studio) {
  SkillRig game(studio.Options());
  ZELKLocalizationManager::Instance->SetLanguage(ESystemLanguage::Korean);
  EnterCrowdedField(game, {});
  // Stands in the row that EnterCrowdedField leaves empty.
  game.Place({5, 6}, 9000, EEnemy::Boss, EType::Dark);
  game.SkipTurn();
  ShootSeries(studio, game, "skill_broken", {0.6});
  for (auto button : BattleManager::Instance->SkillButtons) {
    // Buttons that cannot be used are passed over, and the rest are requested together.
    if (!button->IsUnusable()) game.Request(button->SkillBaseObject->Skill);
  }
  ShootSeries(studio, game, "skill_korean", {0.4});
});

const Scenario screens("skill_screens", [](Studio& studio) {
  SkillRig game(studio.Options());
  for (Vec2 size : {Vec2(1440, 2880), {1080, 2400}, {1080, 1920}, {1536, 2048}}) {
    // The size and inset are set before the battle is entered again, so each field is built for
    // its own screen. Only the screen 2400 high has a notch.
    game.Device.Size = size;
    game.Device.TopInset = size.y == 2400 ? 110 : 0;
    EnterCrowdedField(game, {.Cats = {DarkRareCat, LightRareCat}});
    game.Cast(ESkill::Minebomb);
    game.Cast(ESkill::Cloud);
    game.Request(ESkill::Charge);
    game.Wait(0.8);
    studio.Save(Format("skill_{0}x{1}", size.x, size.y));
  }
});

const Scenario shots("skill_powder", [](Studio& studio) {
  SkillRig game(studio.Options());
  EnterCrowdedField(game, {.Items = {Ribbon, Poison, Dice, Gun}, .Level = 30});
  game.SetBoard(Board);
  // The last string of Board is row 0. The link starts on the P at {6, 0} and then runs over six
  // cells that are all F.
  game.Link({{6, 0}, {5, 1}, {5, 2}, {4, 1}, {3, 1}, {2, 2}, {1, 1}});
  ShootSeries(studio, game, "skill_powder", {0.3, 1.1, 1.5});
});

// The widest numbers and words, over the enemies and pieces at both edges.
const Scenario edgeTexts("skill_edge_texts", [](Studio& studio) {
  SkillRig game(studio.Options());
  game.Enter({});
  game.ClearField();
  for (int y : {0, 3, 7}) {
    for (int x : {0, ColumnCount - 1}) {
      EnemyBase& enemy = *game.Place({x, y}, 9000, EEnemy::Soldier, EType::Wind);
      // Calls the damage event directly, so the number is exactly this wide whatever the enemy's
      // health or the player's strength.
      EnemyBase::OnDamaged(enemy, 888'888'888, EType::Fire, enemy.EnemyType, true);
    }
  }
  for (int x : {0, ColumnCount - 1}) game.PuzzleAt({x, 1}).ChangeByPaint(ECat::IceNormalCat);
  // As large as they get, and risen.
  game.Wait(0.1);
  // Resizing passes no time, so the series after it starts from the same moment, and its first
  // picture, at 0, matches these.
  studio.SaveOnOtherScreens(game, "skill_edge_texts");
  ShootSeries(studio, game, "skill_edge_texts", {0, 0.9});
});

const Scenario turnItems("skill_items", [](Studio& studio) {
  SkillRig game(studio.Options());
  // Starts the enemies one row lower than the other scripts do.
  EnterCrowdedField(game, {.Items = {Flame, Paint, Charger, Battery}, .Level = 10}, 1);
  // Moves the turn count ahead without playing the turns in between.
  BattleManager::Instance->TurnIndex = 4;
  game.SkipTurn();
  ShootSeries(studio, game, "skill_items_turn", {0.25});
  game.OpenBattle(1);
  // Waits until the first button has gained points in the new battle, and the picture is timed
  // from there.
  game.StepUntil([] { return BattleManager::Instance->SkillButtons[0]->SkillPoint > 0; });
  ShootSeries(studio, game, "skill_items_start", {0.25});
});

}  // namespace
}  // namespace glimmora
