#include "Studio.h"
#include "battle/BattleManager.h"
#include "battle/Grid.h"
#include "battle/field/EnemyBoss.h"
#include "framework/core/Format.h"
#include "game/common/BlackBoard.h"
#include "support/BattleRig.h"

namespace glimmora {
namespace {

// With every slot of the top bar filled, and the buff shown.
void FillTopBar(BattleRig& game) {
  for (EEquipment item : {EEquipment::Dice, EEquipment::Gun, EEquipment::Ribbon, EEquipment::Poison}) {
    game.Equip(item, 5);
  }
  BlackBoard::IsBuffed = true;
  BlackBoard::BuffValue = 1.2f;
}

bool BossStandsInTheTopRow() {
  return std::ranges::any_of(EnemyBase::ListEnemiesOnField, [](auto enemy) {
    return enemy->EnemyRank == EEnemy::Boss && enemy->Point().y == FieldRowCount - 1;
  });
}

// A real boss stage, played until its boss has come, then the boss frozen where it stands.
const Scenario arrivals("topbar_boss", [](Studio& studio) {
  BattleRig game(studio.Options());
  game.SetCatLevels(3);
  for (int stage : {5, 10}) {
    FillTopBar(game);
    game.StartBattle(stage);
    game.PlayUntil([] { return BossStandsInTheTopRow() && BlackBoard::IsPlayerTurn; }, "the boss");
    game.Wait(0.5);
    const std::string name = Format("topbar_boss_stage{0}", stage);
    studio.Save(name);
    if (stage == 10) studio.SaveOnOtherScreens(game, name);
    for (Ref<EnemyBase> enemy : EnemyBase::ListEnemiesOnField) {
      if (enemy->EnemyRank == EEnemy::Boss) enemy->SetFrozen(2);
    }
    game.Wait(0.3);
    studio.Save(name + "_frozen");
    game.GoHome();
  }
  // Each column that a boss can stand in.
  FillTopBar(game);
  game.StartBattle(5);
  game.EmptyField();
  for (int x = 0; x < ColumnCount - 1; ++x) {
    EnemyBase& boss = game.AddEnemy({x, FieldRowCount - 1}, 12'000, EEnemy::Boss, static_cast<EType>(x % 7));
    game.Wait(0.5);
    studio.Save(Format("topbar_boss_column{0}", x));
    boss.ClearedBySetup();
    game.Step();
  }
});

// Hits on enemies of the two top rows at both edges, critical ones among them, as the texts pop and as they rise.
const Scenario texts("topbar_texts", [](Studio& studio) {
  BattleRig game(studio.Options());
  FillTopBar(game);
  game.StartBattle(2);
  game.EmptyField();
  const auto hit = [&game] {
    int64_t damage = 131;
    for (int y : {FieldRowCount - 1, FieldRowCount - 2}) {
      for (int x : {0, ColumnCount - 1}) {
        EnemyBase& enemy = game.AddEnemy({x, y}, 90'000, EEnemy::Soldier, EType::Wind);
        EnemyBase::OnDamaged(enemy, damage, EType::Fire, enemy.EnemyType, x > 0 || y == FieldRowCount - 1);
        damage = damage * 9 + 7;
      }
    }
  };
  hit();
  game.Wait(0.1);
  studio.Save("topbar_texts_pop");
  studio.SaveOnOtherScreens(game, "topbar_texts_pop");
  game.Wait(0.5);
  studio.Save("topbar_texts_rise");
  game.Wait(0.5);
  studio.Save("topbar_texts_late");
});

}  // namespace
}  // namespace glimmora
