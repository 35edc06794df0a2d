/*
 * Casts each skill in a laid-out field and compares what it did with figures worked out from the
 * game's own data. A test enters a battle with chosen cats, clears the field, places enemies with
 * ample health, casts, and then reads the damage, poison, rows or mines. The expected damage is
 * the cat's attack times the skill's percentage, rounded, then weighed by element; mines take a
 * share of health instead. Sounds in the rig's audio log serve to count impacts, digs and blasts.
 * Some tests depend on counts in the data and assert these first.
 */
#include <gmock/gmock.h>

#include <set>

#include "battle/BattleManager.h"
#include "battle/Grid.h"
#include "effects/skills/ChargeSkill.h"
#include "effects/skills/MeteorSkill.h"
#include "effects/skills/MineBombSkill.h"
#include "effects/skills/PoisonCloudObject.h"
#include "game/common/BlackBoard.h"
#include "game/common/GlimmoraExtensions.h"
#include "game/data/DataManager.h"
#include "support/SkillRig.h"

namespace glimmora {
namespace {

using enum ESkill;

constexpr int64_t ToughHP = SkillRig::ToughHP;

// Covers everything since the enemy was placed, so a second hit shows as twice the damage.
int64_t Lost(Ref<EnemyBase> enemy) { return enemy->MaxHP - enemy->RestHP; }

// The defaults suit the cats of a battle entered with {}.
float PercentOf(ESkill skill, ETier tier = ETier::Normal, int level = 1) {
  return DataManager::Skill().Get(skill).GetPercentValue(tier, level);
}

int CountOf(ESkill skill, ETier tier) { return DataManager::Skill().Get(skill).GetCountValue(tier); }

// Reads the cats of the current battle, so call it after Enter.
float AttackOf(EType type) { return BattleManager::FindPlayerData(type)->StandardDamage; }

// Damage of an element as an enemy of another takes it. The tests aim skills at enemies that their element hits
// harder than any other does, so that damage dealt as another element, or weighed by the attacker's side of the
// match-up, would show.
int64_t Weighed(int64_t damage, EType enemy, EType attack) {
  // Looks up the enemy's entry and asks it about the attack, not the other way round. The caller
  // has already rounded the damage, so it is rounded twice; merging the two steps could put the
  // result off by one.
  return RoundTo<int64_t>(DataManager::Type().Get(enemy).GetDamageWeight(attack) * static_cast<float>(damage));
}

using Cell = std::pair<int, int>;

// Casts the meteor, as far as the skill's end, and gives the cells on which its meteors have come down.
std::set<Cell> CastMeteor(SkillRig& game) {
  // Those of an earlier cast may still burn.
  std::set<const MeteorSkillObject*> falling;
  // Keyed by meteor: emplace keeps the first cell, though the same meteor is seen again on later
  // steps.
  std::map<const MeteorSkillObject*, Cell> landed;
  const Vec3 field = BattleManager::Instance->EnemyField->Position();
  game.Request(Meteor);
  game.StepUntil([&] {
    for (Ref<MeteorSkillObject> meteor : game.World.Root()->GetAllInChildren<MeteorSkillObject>()) {
      if (!meteor->Object().IsActiveSelf()) continue;
      // A meteor whose rock shows is still falling. Once the rock is hidden while the object stays
      // active, it has landed.
      if (meteor->Rock->IsActiveSelf()) {
        falling.insert(&*meteor);
      } else if (falling.contains(&*meteor)) {
        // Rounds to the nearest cell, so a small offset does no harm: 2.98 gives 3.
        const Vec3 cell = (meteor->Object().Position() - field) / GlimmoraExtensions::BoardSquareSize;
        landed.emplace(&*meteor, Cell(std::lround(cell.x), std::lround(cell.y)));
      }
    }
    return !BlackBoard::IsSkillOnUse;
  });
  std::set<Cell> cells;
  // A set would swallow a repeated cell silently, so the insertion itself is checked.
  for (const auto& [meteor, cell] : landed) EXPECT_TRUE(cells.insert(cell).second) << "Two meteors on one cell";
  return cells;
}

TEST(Meteor, HitsEachEnemyOnceAsFireWithTheBuffAndDropsTheRestOnFreeCells) {
  SkillRig game;
  // Set before Enter, so the buff is in place when the battle begins.
  BlackBoard::IsBuffed = true;
  BlackBoard::BuffValue = 2;
  game.Enter({.Cats = {ECat::FireRareCat}, .Level = 10});
  game.ClearField();
  const auto enemies = {game.Place({0, 0}, ToughHP, EEnemy::Soldier, EType::Toxic),
                        game.Place({6, 7}, ToughHP, EEnemy::Soldier, EType::Ice)};
  EXPECT_THAT(CastMeteor(game), testing::AllOf(testing::SizeIs(CountOf(Meteor, ETier::Rare)),
                                               testing::IsSupersetOf({Cell(0, 0), Cell(6, 7)})));
  // Leaves time for the last impact to be heard and to do its damage.
  game.Wait(0.2);
  EXPECT_EQ(game.Audio.Count("skills/meteor"), CountOf(Meteor, ETier::Rare));
  const int64_t damage = RoundTo(AttackOf(EType::Fire) * PercentOf(Meteor, ETier::Rare, 10) * 2);
  // Equality also rules out a second meteor on the same enemy.
  for (auto enemy : enemies) EXPECT_EQ(Lost(enemy), Weighed(damage, enemy->EnemyType, EType::Fire));
}

TEST(Meteor, ABossTakesAtMostOneForEachOfItsCellsInTheField) {
  const struct {
    int BossRow;
    std::vector<GridPoint> Soldiers;
    std::set<int> Hits;
  } cases[] = {
      {7, {}, {1, 2}},
      {3, {}, {1, 2, 3, 4}},
      // The cap of four counts the enemies; the further meteors of the boss come on top of it.
      {3, {{0, 0}, {6, 0}, {6, 7}}, {4, 5, 6, 7}},
  };
  SkillRig game;
  game.Enter({});
  ASSERT_EQ(CountOf(Meteor, ETier::Normal), 4) << "The cases are laid out for four meteors";
  for (const auto& [bossRow, soldiers, expected] : cases) {
    SCOPED_TRACE(bossRow);
    game.ClearField();
    for (GridPoint soldier : soldiers) game.Place(soldier);
    std::set<Cell> occupied;
    // Points includes cells above the field. A boss in row 7 has only its lower two inside, hence
    // at most two hits there against four in row 3.
    for (GridPoint cell : game.Place({2, bossRow}, ToughHP, EEnemy::Boss)->Points()) {
      if (cell.y < FieldRowCount) occupied.emplace(cell.x, cell.y);
    }
    for (GridPoint soldier : soldiers) occupied.emplace(soldier.x, soldier.y);
    std::set<int> hitCounts;
    // The targets vary between casts. The set at the end must match exactly, so twenty casts have
    // to bring up every count listed and no other. With three soldiers that is 3 + 1 to 3 + 4, or
    // 4 to 7.
    for (int cast = 0; cast < 20; ++cast) {
      game.Audio.Played.clear();
      const std::set<Cell> cells = CastMeteor(game);
      game.Wait(0.2);
      const int hits = game.Audio.Count("battle/enemy_hurt");
      hitCounts.insert(hits);
      // Those that hit nothing fall on free cells.
      EXPECT_EQ(std::ssize(cells), std::max(hits, 4));
      EXPECT_EQ(std::ranges::count_if(cells, [&](auto cell) { return occupied.contains(cell); }), hits);
    }
    EXPECT_EQ(hitCounts, expected);
  }
}

TEST(Meteor, IsHarmlessWhenItsTargetIsGoneByTheImpact) {
  SkillRig game;
  game.Enter({});
  game.Request(Meteor);
  // Long enough for the meteors to be on their way, too short for them to land.
  game.Wait(0.4);
  game.ClearField();
  // Placed after the targets were chosen, so nothing may hurt it, though the four meteors still
  // come down.
  const auto newcomer = game.Place({3, 7});
  game.Wait(2);
  EXPECT_EQ(game.Audio.Count("skills/meteor"), 4);
  EXPECT_EQ(Lost(newcomer), 0);
}

TEST(Meteor, FallsOnAnyOfTheLivingAndPassesOverTheDying) {
  SkillRig game;
  game.Enter({});
  const int64_t damage = RoundTo(AttackOf(EType::Fire) * PercentOf(Meteor));
  ASSERT_EQ(CountOf(Meteor, ETier::Normal), 4) << "Fewer meteors than the living";
  constexpr int Living = 6;
  std::array<int, Living> timesHit{};
  for (int cast = 0; cast < 12; ++cast) {
    SCOPED_TRACE(cast);
    game.ClearField();
    std::vector<Ref<EnemyBase>> living;
    for (int column = 0; column < Living; ++column) living.push_back(game.Place({column, 7}));
    // Killed just before the cast, so it is still dying on the field. A meteor wasted on it would
    // leave fewer than four hits among the living.
    game.Place({6, 3}, 1)->ValueDamage(EType::None, 1);
    game.Cast(Meteor);
    game.Wait(0.2);
    int hit = 0;
    for (int i = 0; i < Living; ++i) {
      EXPECT_THAT(Lost(living[i]), testing::AnyOf(0, damage));
      if (Lost(living[i]) > 0) ++hit, ++timesHit[i];
    }
    EXPECT_EQ(hit, 4);
  }
  // If the four are drawn evenly from six, an enemy is passed over by all twelve casts with a
  // chance of (1/3)^12, about two in a million.
  EXPECT_THAT(timesHit, testing::Each(testing::Gt(0)));
}

TEST(Cloud, PoisonsOnceThoseInItsRowAndThoseThatEnterWhileItLasts) {
  SkillRig game;
  // Which takes no buff.
  BlackBoard::IsBuffed = true;
  BlackBoard::BuffValue = 2;
  // Its cat is in a slot of its own, not that of its skill or element, and hits as hard as no other.
  game.Enter({.Cats = {ECat::WindEpicCat, ECat::FireRareCat, ECat::IceEpicCat, ECat::ToxicNormalCat}, .Level = 5});
  game.ClearField();
  // The cloud lies in row 4 and enemies come down a row a turn. The one in row 5 enters on the
  // first turn; the one in row 6 would arrive only after the second, when the cloud is over.
  const auto below = game.Place({0, 3}), inside = game.Place({0, 4}, ToughHP, EEnemy::Soldier, EType::Wind),
             next = game.Place({0, 5}, ToughHP, EEnemy::Soldier, EType::Fire), late = game.Place({0, 6});
  const auto boss = game.Place({5, 3}, ToughHP, EEnemy::Boss);
  // No factor of 2 here, unlike the meteor's damage under the same buff.
  const int64_t tick = RoundTo(AttackOf(EType::Toxic) * PercentOf(Cloud, ETier::Normal, 5));
  game.Cast(Cloud);
  EXPECT_EQ(inside->PoisonedTurns(), 4);
  EXPECT_EQ(boss->PoisonedTurns(), 4);
  EXPECT_EQ(Lost(inside), Weighed(tick, EType::Wind, EType::Toxic));
  // The boss has two cells in the row but is poisoned once, with one skull.
  EXPECT_EQ(Lost(boss), tick);
  EXPECT_EQ(game.World.Root()->GetAllInChildren<PoisonSkullEffectObject>().size(), 2u);
  boss->SetFrozen(9);

  game.SkipTurn();
  game.SkipTurn();
  EXPECT_EQ(Lost(below), 0);
  // One tick at the cast and one in each of the two turns makes 3; the enemy that entered later
  // has 2. Each tick is rounded on its own, so the rounded value is multiplied.
  EXPECT_EQ(Lost(inside), 3 * Weighed(tick, EType::Wind, EType::Toxic));
  EXPECT_EQ(Lost(next), 2 * Weighed(tick, EType::Fire, EType::Toxic));
  EXPECT_EQ(Lost(late), 0);
}

TEST(Cloud, PoisonsAgainOneThatIsPushedBackIntoItsRow) {
  SkillRig game;
  game.Enter({});
  game.ClearField();
  const auto enemy = game.Place({0, 4});
  game.Cast(Cloud);
  game.SkipTurn();
  ASSERT_EQ(enemy->Point().y, 3);
  // Read here rather than assumed, since the turn just played has used up some of the poison.
  const int turns = enemy->PoisonedTurns();
  // A push of one row takes the enemy from 3 back to 4; a longer one would carry it past the
  // cloud.
  ASSERT_EQ(CountOf(Knockback, ETier::Normal), 1);
  game.Cast(Knockback);
  ASSERT_EQ(enemy->Point().y, 4);
  EXPECT_EQ(enemy->PoisonedTurns(), turns + 4);
}

TEST(Cloud, ASecondCastPoisonsAgainAndLengthensIt) {
  SkillRig game;
  game.Enter({});
  game.ClearField();
  const auto inside = game.Place({0, 4}), far = game.Place({1, 7});
  game.Cast(Cloud);
  game.Cast(Cloud);
  EXPECT_EQ(inside->PoisonedTurns(), 8);
  for (int turn = 0; turn < 3; ++turn) game.SkipTurn();
  // From row 7 it reaches row 4 on the third turn. A single cloud lasts two, so it is poisoned
  // only if the second cast made the cloud last longer.
  EXPECT_GT(far->PoisonedTurns(), 0);
}

TEST(Minebomb, FillsOnlyTheFreeCellsOfTheLowerHalfEachOnce) {
  SkillRig game;
  game.Enter({.Cats = {ECat::DarkLegendCat}});
  game.ClearField();
  game.Place({0, 3}, ToughHP, EEnemy::Boss);
  game.Cast(Minebomb);
  EXPECT_EQ(std::ssize(MineBombObject::Occupied), CountOf(Minebomb, ETier::Legend));
  for (int cast = 1; cast < 4; ++cast) game.Cast(Minebomb);
  std::set<std::pair<int, int>> cells;
  for (GridPoint cell : MineBombObject::Occupied) cells.emplace(cell.x, cell.y);
  // Four rows of seven are 28 cells, less the two that the boss covers in row 3. The set drops
  // duplicates and the digging sounds do not, so both have to be 26.
  EXPECT_EQ(cells.size(), 26u);
  EXPECT_EQ(game.Audio.Count("skills/mine_dig"), 26);
}

constexpr int MinefieldLevel = 5;

// A mine in every cell of the lower half, and an enemy about to step on one, which Dark hits hardest.
Ref<EnemyBase> EnterMinefield(SkillRig& game) {
  game.Enter({.Cats = {ECat::DarkNormalCat, ECat::WindNormalCat}, .Level = MinefieldLevel});
  game.ClearField();
  const auto enemy = game.Place({3, 4}, ToughHP, EEnemy::Soldier, EType::Light);
  while (MineBombObject::Occupied.size() < 28) game.Cast(Minebomb);
  return enemy;
}

TEST(Minebomb, BlowsUpUnderAnEnemyAndLeavesItsCellToANewMine) {
  SkillRig game;
  const auto enemy = EnterMinefield(game);
  game.SkipTurn();
  // The blast is a share of the enemy's health, not of the cat's attack.
  const int64_t blast =
      Weighed(RoundTo(ToughHP * PercentOf(Minebomb, ETier::Normal, MinefieldLevel)), EType::Light, EType::Dark);
  EXPECT_EQ(Lost(enemy), blast);
  // The mine gives up its cell as it goes off, before its picture is gone.
  EXPECT_EQ(MineBombObject::Occupied.size(), 27u);
  // Still on the spent mine, which lingers for its blast to be seen.
  enemy->SetFrozen(1);
  game.SkipTurn();
  EXPECT_EQ(Lost(enemy), blast);

  // Takes the enemy off the only cell without a mine, so the new one must go there.
  enemy->ForceKnockbackTo({3, 6}, 0);
  game.Cast(Minebomb);
  // Outlasts the spent mine, whose removal must not free the cell that now belongs to the new one.
  game.Wait(3);
  EXPECT_EQ(MineBombObject::Occupied.size(), 28u);
  game.SkipTurn();
  EXPECT_EQ(game.Audio.Count("skills/mine_blast"), 1);
}

TEST(Minebomb, StaysArmedWhenItsTargetIsGone) {
  SkillRig game;
  for (bool dyingAtTheTurn : {false, true}) {
    game.Audio.Played.clear();
    const auto enemy = EnterMinefield(game);
    // Keeps the field from being empty once the target dies, which would bring on a win or an
    // extra turn.
    game.Place({0, 7});
    if (dyingAtTheTurn) {
      // The poison kills it at the start of the player's turn, before the mine looks.
      enemy->SetPoisoned(1, ToughHP);
    } else {
      // Puts it right on a mine and kills it there before the turn in which the mine would look.
      enemy->ForceKnockbackTo({3, 3}, 0);
      game.Step(2);
      enemy->ValueDamage(EType::None, ToughHP);
    }
    game.SkipTurn();
    EXPECT_EQ(game.Audio.Count("skills/mine_blast"), 0) << dyingAtTheTurn;
    EXPECT_EQ(MineBombObject::Occupied.size(), 28u) << dyingAtTheTurn;
  }
}

TEST(Freeze, HoldsEveryEnemyAndTheNextRowForItsTurns) {
  SkillRig game;
  game.Enter({.Cats = {ECat::IceEpicCat}});
  // A copy, so that later arrivals in the live list show as a difference, and the rows below are
  // those of the first enemies only.
  const auto enemies = EnemyBase::ListEnemiesOnField;
  ASSERT_GT(enemies.size(), 1u);
  const auto rows = [&] {
    std::vector<int> rows;
    for (auto enemy : enemies) rows.push_back(enemy->Point().y);
    return rows;
  };
  game.Cast(Freeze);
  for (int turn = 0; turn < CountOf(Freeze, ETier::Epic); ++turn) game.SkipTurn();
  EXPECT_EQ(EnemyBase::ListEnemiesOnField, enemies);
  EXPECT_THAT(rows(), testing::Each(7));
  // The first turn after the freeze: the held enemies step from row 7 to 6 and new ones come in.
  game.SkipTurn();
  EXPECT_GT(EnemyBase::ListEnemiesOnField.size(), enemies.size());
  EXPECT_THAT(rows(), testing::Each(6));
}

TEST(Knockback, PushesAsFarAsThereIsRoomAndNeverDown) {
  struct Move {
    GridPoint From;
    // For a boss, the row of its lower cells.
    int ToRow;
    EEnemy Rank = EEnemy::Soldier;
  };
  constexpr EEnemy Boss = EEnemy::Boss;
  // With three rows to go, an enemy in row 1 ends in 4. One in row 5 below another in row 6 ends
  // in 6, as the upper one stops at 7. A boss is two cells high, so it stops at 6, or at 5 if one
  // of its columns is blocked in row 7.
  const std::pair<const char*, std::vector<Move>> cases[] = {
      {"an empty field", {}},
      {"alone", {{{0, 1}, 4}, {{6, 0}, 3}}},
      {"closing up", {{{0, 5}, 6}, {{0, 6}, 7}, {{1, 6}, 6}, {{1, 7}, 7}}},
      {"a boss and one before it", {{{2, 4}, 6, Boss}, {{3, 3}, 5}}},
      {"a boss that has just arrived", {{{5, 7}, 7, Boss}, {{6, 5}, 6}}},
      {"a boss held by one column", {{{2, 3}, 5, Boss}, {{3, 7}, 7}}},
      {"guards inside the boss", {{{2, 6}, 6, Boss}, {{2, 7}, 7}, {{3, 6}, 6}, {{2, 4}, 5}}},
      {"the same in the last row",
       {{{0, 0}, 0, Boss},
        {{1, 0}, 0},
        {{0, 1}, 1},
        {{0, 2}, 2},
        {{0, 3}, 3},
        {{0, 4}, 4},
        {{0, 5}, 5},
        {{0, 6}, 6},
        {{0, 7}, 7}}},
  };
  SkillRig game;
  game.Enter({.Cats = {ECat::WindLegendCat}});
  ASSERT_EQ(CountOf(Knockback, ETier::Legend), 3) << "The cases are laid out for three rows";
  for (const auto& [name, moves] : cases) {
    game.ClearField();
    for (const Move& move : moves) game.Place(move.From, ToughHP, move.Rank);
    game.Cast(Knockback);
    for (size_t i = 0; i < moves.size(); ++i) {
      // Matches enemies to moves by index, so the list has to keep the order in which they were
      // placed.
      EXPECT_EQ(EnemyBase::ListEnemiesOnField[i]->Point().x, moves[i].From.x) << name;
      EXPECT_EQ(EnemyBase::ListEnemiesOnField[i]->Point().y, moves[i].ToRow) << name << ", enemy " << i;
    }
  }
}

TEST(Charge, FeedsTheOtherButtonsUnlessTheyAreBroken) {
  SkillRig game;
  // The Light cat's button is neither the first nor the last, and the broken one is between others.
  game.Enter({.Cats = {ECat::FireNormalCat, ECat::LightEpicCat, ECat::ToxicNormalCat, ECat::IceNormalCat}, .Level = 7});
  game.ButtonOf(Cloud).SetUnusable(2);
  game.Request(Charge);
  game.StepUntil([&] { return !game.World.Root()->GetAllInChildren<ChargeThunderObject>().empty(); });
  // A bolt to each of the others.
  EXPECT_EQ(game.World.Root()->GetAllInChildren<ChargeThunderObject>().size(), 3u);
  // It flickers through all of its pictures, a new one each frame.
  const Ref<ChargeThunderObject> bolt = game.World.Root()->GetAllInChildren<ChargeThunderObject>().front();
  std::set<std::string> pictures;
  // Stops when each picture has been seen or when the bolt is gone, which the check after the loop
  // tells apart.
  for (std::string last; bolt && pictures.size() < bolt->Sprites.size(); game.Step()) {
    const std::string picture = bolt->SR->Sprite.Name();
    EXPECT_NE(picture, last);
    pictures.insert(last = picture);
  }
  EXPECT_TRUE(bolt) << "Only " << pictures.size() << " pictures were shown";
  game.StepUntil([] { return !BlackBoard::IsSkillOnUse; });
  const float charge = PercentOf(Charge, ETier::Epic, 7);
  // Exact equality holds because the gauge was at 0 and was fed once.
  EXPECT_EQ(game.ButtonOf(Meteor).SkillPoint, charge);
  EXPECT_EQ(game.ButtonOf(Cloud).SkillPoint, 0);
  EXPECT_EQ(game.ButtonOf(Freeze).SkillPoint, charge);
  EXPECT_EQ(game.ButtonOf(Charge).SkillPoint, 0);
}

}  // namespace
}  // namespace glimmora
