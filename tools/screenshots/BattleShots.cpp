/*
 * Plays battles to chosen moments and saves a picture of each. Every scenario builds its own rig
 * on the studio's options, brings the battle to a turn or a state, waits some fractions of a
 * second for an effect to show, and saves. Waits add up within a scenario, so a change to one
 * shifts all the later pictures. Turn, buffs and enemies are read from and written to the game's
 * statics, which belong to the battle that is running.
 */
#include "Studio.h"
#include "battle/BattleManager.h"
#include "battle/field/Projectile.h"
#include "framework/core/Format.h"
#include "framework/localization/ZELKLocalizationManager.h"
#include "game/common/BlackBoard.h"
#include "game/debug/TestManager.h"
#include "support/BattleRig.h"

namespace glimmora {
namespace {

// With the last string as row 0, the link below passes over F, F, F, F, P, F, F and +. Change the
// two together.
const std::array<std::string, 4> Board{"WTFTI-T", "IIFPTFI", "TFTFF+I", "WFTT|WP"};
// Every step goes to one of the eight neighbours; {1, 1} to {2, 2} and {2, 3} to {3, 2} are
// diagonal.
const std::vector<GridPoint> LongLink{{1, 0}, {1, 1}, {2, 2}, {2, 3}, {3, 2}, {3, 1}, {4, 1}, {5, 1}};

// Some turns in, with cats too weak to have thinned the enemies out.
void StartCrowdedBattle(BattleRig& game, int stage) {
  // Equipment and buff are set before the battle starts, so that they hold from its first turn.
  game.Equip(EEquipment::Dice, 7);
  game.Equip(EEquipment::Gun, 2);
  BlackBoard::IsBuffed = true;
  BlackBoard::BuffValue = 1.2f;
  game.StartBattle(stage);
  game.PlayUntil([] { return BattleManager::Instance->TurnIndex == 6 && BlackBoard::IsPlayerTurn; });
  game.Wait(2);
}

// The suffix keeps the pictures of one language from replacing those of another.
void ShootTurn(Studio& studio, const std::string& suffix, ESystemLanguage language) {
  BattleRig game(studio.Options());
  ZELKLocalizationManager::Instance->SetLanguage(language);
  // Each wait counts from the previous picture: after the release, the shots come at 0.62 s, the
  // blast at 0.82 s and the hits at 1.72 s.
  const auto shoot = [&](double wait, const std::string& name) {
    game.Wait(wait);
    studio.Save("battle_" + name + suffix);
  };
  game.OpenBattle(18);
  shoot(0.8, "stage");
  shoot(1.1, "fill");
  StartCrowdedBattle(game, 18);
  // The cats may have picked off the elites that came first.
  game.PlayUntil([] {
    // Also false on an empty field, so play goes on until a living elite is there on a player's
    // turn.
    return BlackBoard::IsPlayerTurn && std::ranges::any_of(EnemyBase::ListEnemiesOnField, [](auto enemy) {
             return enemy->EnemyRank == EEnemy::Elite && enemy->IsAlive();
           });
  });
  shoot(1, "elites");
  // Replaces whatever pieces the turns so far have left, so the same link fits on every run.
  game.SetBoard(Board);
  game.Trace(LongLink);
  shoot(0.3, "link");
  game.Release();
  shoot(0.62, "shots");
  shoot(0.2, "blast");
  shoot(0.9, "hits");
  // The link has used up the turn, so the buttons wait until the game takes input again.
  game.AwaitInput();
  game.Tap("Equipment0");
  shoot(0.2, "quick_info");
  game.Tap("QuickInfo/Close");
  game.Tap("Pause");
  shoot(0.2, "pause");
  game.Tap("Resume");
  TestManager::OnForceWin();
  shoot(0.55, "clear");
}

const Scenario english("battle_turn", [](Studio& studio) { ShootTurn(studio, "", ESystemLanguage::English); });
const Scenario korean("battle_korean", [](Studio& studio) { ShootTurn(studio, "_korean", ESystemLanguage::Korean); });

const Scenario bosses("battle_bosses", [](Studio& studio) {
  BattleRig game(studio.Options());
  for (EType type : AllOf<EType>()) {
    game.StartBossBattle(type, 30);
    game.PlayUntil([] { return BattleManager::Instance->TurnIndex == 5 && BlackBoard::IsPlayerTurn; });
    game.Wait(0.3);
    studio.Save("battle_boss_" + ToString(type));
  }
  // The battle of the last type is still running here. The blow goes to the first enemy in the
  // list, for its full ratio of 1.
  EnemyBase::ListEnemiesOnField.front()->RatioDamage(EType::None, 1);
  game.Wait(0.25);
  studio.Save("battle_boss_death");
});

// The first sight of each boss, which stands half behind the top bar.
const Scenario arrivals("battle_boss_arrival", [](Studio& studio) {
  BattleRig game(studio.Options());
  for (EType type : AllOf<EType>()) {
    game.StartBossBattle(type);
    game.Wait(0.3);
    studio.Save("battle_boss_arrival_" + ToString(type));
  }
});

const Scenario conditions("battle_conditions", [](Studio& studio) {
  BattleRig game(studio.Options());
  game.StartBossBattle(EType::Fire);
  for (int x = 0; x < 7; ++x) {
    // The column number serves as the type, so each column shows one type in every condition.
    const auto type = static_cast<EType>(x);
    game.AddEnemy({x, 5}, 12'345, EEnemy::Elite, type);
    game.AddEnemy({x, 4}, 480, EEnemy::Soldier, type).SetFrozen(1);
    game.AddEnemy({x, 3}, 480, EEnemy::Soldier, type).SetDebuff(1);
    EnemyBase& victim = game.AddEnemy({x, 1}, 60, EEnemy::Soldier, type);
    // Odd columns take 20 of their 60 health from their own type; even ones take all 60 and die,
    // so wounds and deaths share the picture.
    victim.ValueDamage(x % 2 ? type : EType::None, x % 2 ? 20 : 60);
  }
  game.PuzzleAt({3, 2}).ChangeByPaint(ECat::IceNormalCat);
  for (const char* moment : {"early", "late"}) {
    game.Wait(0.18);
    studio.Save(std::string("battle_conditions_") + moment);
  }
});

const Scenario screens("battle_screens", [](Studio& studio) {
  BattleRig game(studio.Options());
  StartCrowdedBattle(game, 20);
  for (Vec2 size : {Vec2(1440, 2880), {1080, 2400}, {1080, 1920}, {1536, 2048}}) {
    game.Device.Size = size;
    // Only the 1080 by 2400 screen has an inset; the 0 takes it away again for the sizes after it.
    game.Device.TopInset = size.y == 2400 ? 110 : 0;
    // One step lets the layout take up the new size, and the battle hardly moves on between
    // pictures.
    game.Step();
    studio.Save(Format("battle_{0}x{1}", size.x, size.y));
  }
});

}  // namespace

}  // namespace glimmora
