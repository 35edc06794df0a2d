/*
 * Battles entered with chosen items show what each piece of equipment adds to shots, skill
 * buttons, enemies or the board. A test sets up the field and the pieces, plays or skips turns,
 * and compares the outcome with the item's value from the game's own data, so new balancing
 * numbers carry over to most expectations. Chances are dealt with in two ways: a very high level
 * makes them certain, or turns are repeated until both outcomes have been seen. Several items act
 * through static rates, which have to be set afresh whenever a battle is entered.
 */
#include <gmock/gmock.h>

#include <numeric>
#include <set>

#include "battle/BattleManager.h"
#include "battle/Grid.h"
#include "battle/board/PuzzleBoardManager.h"
#include "battle/field/Projectile.h"
#include "effects/equipment/EquipmentPulse.h"
#include "effects/equipment/RateEquipment.h"
#include "effects/equipment/RibbonEquipment.h"
#include "game/common/BlackBoard.h"
#include "game/data/DataManager.h"
#include "support/SkillRig.h"

namespace glimmora {
namespace {

using enum EEquipment;

constexpr int64_t ToughHP = SkillRig::ToughHP;
// At this level every item's chance is a certainty.
constexpr int SureLevel = 500;

// The default of level 1 serves the tests that enter a battle without naming a level.
float ValueOf(EEquipment item, int level = 1) { return DataManager::Equipment().Get(item).GetValue(level); }

// The total tells how much was charged without knowing which button received it.
float AllSkillPoints() {
  float sum = 0;
  for (Ref<SkillButton> button : BattleManager::Instance->SkillButtons) sum += button->SkillPoint;
  return sum;
}

// Leaves a frozen enemy in a corner, which keeps the next rows away.
void ClearFieldButOne(SkillRig& game) {
  game.ClearField();
  // A hundred frozen turns outlast the longest test that uses this, which plays at most 40.
  game.Place({6, 7})->SetFrozen(100);
}

Ref<Projectile> AwaitShot(SkillRig& game) {
  game.StepUntil([] { return !Projectile::ListProjectile.empty(); }, "a shot");
  return Projectile::ListProjectile[0];
}

TEST(Equipment, AnItemThatIsTakenOffLeavesNothingForTheNextBattle) {
  SkillRig game;
  game.Enter({.Items = {Dice, Gun, Stamp, Ribbon}});
  // Entering with another item has to undo all four of the first battle, as their effects live in
  // statics that outlast it.
  game.Enter({.Items = {Arrow}, .Level = 3});
  EXPECT_EQ(DiceEquipment::AdditiveCriticalRate, 0);
  EXPECT_EQ(GunEquipment::AdditiveCriticalValueRate, 0);
  EXPECT_EQ(StampEquipment::AdditivePawSpawnRate, 0);
  EXPECT_FALSE(RibbonEquipment::Equipped);
  EXPECT_EQ(ArrowEquipment::PenetrateHitRate, ValueOf(Arrow, 3));

  game.Enter({});
  // An arrow that is not worn is marked by a rate below zero, unlike the additive rates above,
  // which go back to 0.
  EXPECT_LT(ArrowEquipment::PenetrateHitRate, 0);
  // Sounds from the earlier battles are dropped, so the check covers only the five turns that
  // follow.
  game.Audio.Played.clear();
  for (int turn = 0; turn < 5; ++turn) {
    game.PlayUntil([] { return !BlackBoard::IsPlayerTurn; });
    game.AwaitInput();
  }
  EXPECT_THAT(game.Audio.Played, testing::Each(testing::Not(testing::StartsWith("equipment/"))));
}

TEST(Equipment, DiceAndGunImproveCriticalHitsAndTheirSlotsShowIt) {
  SkillRig game;
  // The flame sits in slot 1 between the other two as a control: slots 0 and 2 have to pulse while
  // it stays at its normal size.
  game.Enter({.Items = {Dice, Flame, Gun}, .Level = SureLevel});
  game.ClearField();
  game.Place({0, 5});
  game.FillBoard('F');
  game.Link({{0, 0}, {0, 1}});
  const auto shot = AwaitShot(game);
  const auto& cat = *BattleManager::FindPlayerData(EType::Fire);
  // The items add to the cat's own rate and weight and do not replace them.
  EXPECT_EQ(shot->criticalRate, cat.CriticalRate + ValueOf(Dice, SureLevel));
  EXPECT_EQ(shot->criticalValue, cat.CriticalWeight + ValueOf(Gun, SureLevel));

  // The pulse lasts only a while, so its scale is read in the frame in which both sounds have been
  // played.
  game.StepUntil([&] { return game.Audio.Count("equipment/dice") && game.Audio.Count("equipment/gun"); });
  for (auto pulse : game.World.Root()->GetAllInChildren<EquipmentPulse>()) {
    EXPECT_EQ(pulse->Object().LocalScale.x > 1, pulse->Slot % 2 == 0) << pulse->Slot;
  }
}

TEST(Equipment, TheStampMakesPawsMoreLikely) {
  SkillRig game;
  game.Enter({.Items = {Stamp}, .Level = 200});
  const auto& pieces = PuzzleBoardManager::Instance->ListPuzzleOnBoard;
  // The board has 28 pieces, so more than a quarter of them must be paws.
  EXPECT_GT(std::ranges::count_if(pieces, [](auto piece) { return piece->IsPaw(); }), 7);
  EXPECT_EQ(game.Audio.Count("equipment/stamp"), 1);
}

TEST(Equipment, TheBatteryChargesEveryButtonOnce) {
  SkillRig game;
  game.Enter({.Items = {Battery}});
  game.SkipTurn();
  // Each button gets the full value, not a share of it, and after one turn has received it just
  // once.
  for (auto button : BattleManager::Instance->SkillButtons) EXPECT_EQ(button->SkillPoint, ValueOf(Battery));
}

TEST(Equipment, TheChargerChargesOneButtonEveryTurnAndInTimeEachOfThem) {
  SkillRig game;
  game.Enter({.Items = {Charger}});
  // The first charge is given on entering the battle, before any turn has been skipped.
  EXPECT_FLOAT_EQ(AllSkillPoints(), ValueOf(Charger));
  ClearFieldButOne(game);
  const auto& buttons = BattleManager::Instance->SkillButtons;
  std::set<int> charged;
  // The button is drawn anew each turn, so the test goes on until all four have had a charge, for
  // 40 turns at the most.
  for (int turn = 0; turn < 40 && charged.size() < buttons.size(); ++turn) {
    std::vector<float> before;
    for (auto button : buttons) before.push_back(button->SkillPoint);
    game.SkipTurn();
    for (auto button : buttons) {
      if (button->SkillPoint != before[button->Index]) charged.insert(button->Index);
    }
    // The total must grow by exactly one charge a turn, whichever button it went to.
    EXPECT_FLOAT_EQ(AllSkillPoints(), std::reduce(before.begin(), before.end()) + ValueOf(Charger)) << turn;
  }
  EXPECT_EQ(charged, (std::set{0, 1, 2, 3}));
}

TEST(Equipment, ThePoisonWeakensAnEnemyThatSurvivesAHitByItsChance) {
  struct Case {
    int Level, FewestWeakened, MostWeakened;
  };
  constexpr int Enemies = 40;
  SkillRig game;
  // At the sure level all 40 enemies must be weakened. At level 1 it may be anything from 1 to 20,
  // which shows that the chance is neither zero nor certain.
  for (const auto [level, fewest, most] : {Case{SureLevel, Enemies, Enemies}, {1, 1, Enemies / 2}}) {
    game.Enter({.Items = {Poison}, .Level = level});
    game.ClearField();
    int weakened = 0;
    for (int i = 0; i < Enemies; ++i) {
      const auto enemy = game.Place({i % ColumnCount, i / ColumnCount});
      enemy->ValueDamage(EType::None, 100);
      // The second hit reveals what the first one did. A weakened enemy takes 150 from it and has
      // lost 250 in all, while any other has lost 200.
      enemy->ValueDamage(EType::None, 100);
      EXPECT_THAT(enemy->RestHP, testing::AnyOf(ToughHP - 200, ToughHP - 250));
      weakened += enemy->RestHP == ToughHP - 250;
    }
    EXPECT_GE(weakened, fewest) << level;
    EXPECT_LE(weakened, most) << level;
  }
}

TEST(Equipment, TheFlameBurnsTheLastRowOnceACellAsNoElement) {
  SkillRig game;
  game.Enter({.Items = {Flame}});
  game.ClearField();
  // Between them these weigh every element but None otherwise than None.
  const auto front = {game.Place({0, 1}, ToughHP, EEnemy::Soldier, EType::Fire),
                      game.Place({3, 1}, ToughHP, EEnemy::Soldier, EType::Wind),
                      game.Place({6, 1}, ToughHP, EEnemy::Soldier, EType::Light)};
  const auto behind = game.Place({0, 2}), boss = game.Place({1, 0}, ToughHP, EEnemy::Boss);
  boss->SetFrozen(9);
  game.SkipTurn();
  game.Wait(2);
  for (auto enemy : front) {
    EXPECT_EQ(enemy->RestHP, ToughHP - RoundTo(ToughHP * ValueOf(Flame))) << ToString(enemy->EnemyType);
  }
  EXPECT_EQ(behind->RestHP, ToughHP);
  // The boss fills two cells of the burning row and is burnt once for each. The share is taken
  // from the MaxHP that the boss reports, not from the number passed to Place.
  EXPECT_EQ(boss->RestHP, boss->MaxHP - 2 * RoundTo(boss->MaxHP * ValueOf(Flame)));
  EXPECT_FALSE(game.IsShown("Flame"));
}

TEST(Equipment, TheArrowLetsAShotThatKillsFlyOn) {
  SkillRig game;
  game.Enter({.Items = {Arrow}, .Level = SureLevel});
  game.ClearField();
  // The two linked pieces lie in columns 0 and 1, so a single shot flies up column 0 and has to
  // kill all three.
  const auto column = {game.Place({0, 2}, 1), game.Place({0, 4}, 1), game.Place({0, 6}, 1)};
  game.FillBoard('F');
  game.Link({{0, 0}, {1, 0}});
  game.AwaitInput();
  for (auto enemy : column) EXPECT_FALSE(enemy);
  EXPECT_GT(game.Audio.Count("equipment/arrow"), 0);
}

TEST(Equipment, TheArrowLetsOnlySomeShotsFlyOnAtItsFirstLevel) {
  SkillRig game;
  game.Enter({.Items = {Arrow}});
  std::set<bool> flewOn;
  // Six shots fly each turn and the loop ends once both outcomes are known, so up to 60 shots are
  // tried. The frozen enemy in column 6 is out of their way.
  for (int turn = 0; turn < 10 && flewOn.size() < 2; ++turn) {
    ClearFieldButOne(game);
    // A shot in each column kills the first enemy, and the second only if it flies on.
    std::vector<Ref<EnemyBase>> behind;
    for (int x = 0; x < 6; ++x) {
      game.Place({x, 2}, 1);
      behind.push_back(game.Place({x, 5}, 1));
    }
    game.FillBoard('F');
    game.Link({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
    game.AwaitInput();
    // A dead enemy's Ref reads as false, so true is stored for a shot that flew on.
    for (auto enemy : behind) flewOn.insert(!enemy);
  }
  EXPECT_EQ(flewOn.size(), 2u);
}

TEST(Equipment, ThePaintSpreadsTheCommonestCatEveryFifthTurnButSparesPawsAndIce) {
  SkillRig game;
  game.Enter({.Items = {Paint}, .Level = SureLevel});
  // Ice leads by far: 25 pieces are left after three are changed into two Fire ones and a paw.
  game.FillBoard('I');
  const auto pieces = PuzzleBoardManager::Instance->ListPuzzleOnBoard;
  const auto plain = pieces[0], frozen = pieces[1], paw = pieces[2];
  plain->SetCat(ECat::FireNormalCat);
  frozen->SetCat(ECat::FireNormalCat);
  frozen->SetFrozen();
  paw->PuzzleType = EPuzzleType::Paw;
  paw->LinkType = EType::None;

  // Nothing may be painted before turn 5. The loop checks this at each earlier turn, so the change
  // found after it belongs to the fifth.
  while (BattleManager::Instance->TurnIndex < 5) {
    EXPECT_EQ(plain->LinkType, EType::Fire);
    game.SkipTurn();
  }
  EXPECT_EQ(plain->ProjectileCat, ECat::IceNormalCat);
  EXPECT_EQ(frozen->LinkType, EType::Fire);
  EXPECT_EQ(paw->LinkType, EType::None);

  // The piece is made Fire again to show that turn 6 leaves it alone.
  plain->SetCat(ECat::FireNormalCat);
  game.SkipTurn();
  EXPECT_EQ(plain->LinkType, EType::Fire);
}

TEST(Equipment, ThePaintDrawsAmongTheCommonestAndRepaintsEachPieceByItsChance) {
  SkillRig game;
  // Each element repaints with its deck cat, which is on no piece.
  game.Enter({.Cats = {ECat::FireRareCat, ECat::IceEpicCat}, .Items = {Paint}});
  const auto& pieces = PuzzleBoardManager::Instance->ListPuzzleOnBoard;
  std::set<ECat> targets;
  int repainted = 0, spared = 0;
  // Raises the event for the start of a turn directly and moves on by five, as the paint works
  // only on each fifth turn. It ends early once both leaders have been picked and pieces have been
  // seen both repainted and spared.
  for (int turn = 10; turn < 200 && (targets.size() < 2 || repainted == 0 || spared == 0); turn += 5) {
    // Fire and Ice lead with eight pieces each, Wind and Toxic follow with six.
    game.SetBoard({"FFFFFFF", "IIIIIII", "WWWWWWF", "TTTTTTI"});
    BattleManager::OnStartPlayerTurnIndex(turn);
    std::set<ECat> painted;
    for (auto piece : pieces) {
      const bool isPainted = piece->ProjectileCat == ECat::FireRareCat || piece->ProjectileCat == ECat::IceEpicCat;
      if (isPainted) painted.insert(piece->ProjectileCat);
      repainted += isPainted;
      // Only Wind and Toxic pieces count as spared. Fire and Ice are left out because one of them
      // is the element being spread.
      spared += !isPainted && piece->LinkType != EType::Fire && piece->LinkType != EType::Ice;
    }
    EXPECT_LE(painted.size(), 1u) << turn;
    // merge() moves new entries out of the set, so its size has to be checked before this.
    targets.merge(painted);
  }
  EXPECT_EQ(targets, (std::set{ECat::FireRareCat, ECat::IceEpicCat}));
  EXPECT_GT(repainted, 0);
  EXPECT_GT(spared, 0);
}

TEST(Equipment, TheRibbonLeadsShotsForwardAlongTheLinkToAColumnWithEnemies) {
  SkillRig game;
  game.Enter({.Items = {Ribbon}, .Level = 20});
  game.ClearField();
  game.Place({2, 6}, ToughHP, EEnemy::Boss);
  game.Place({4, 3}, 1)->ValueDamage(EType::None, 1);
  game.FillBoard('F');
  // The boss covers columns 2 and 3. No enemy lies ahead of the last piece, as the one in its column is dying.
  game.Link({{5, 0}, {4, 1}, {3, 1}, {4, 0}});
  AwaitShot(game);
  std::vector<int64_t> damages;
  for (auto shot : Projectile::ListProjectile) damages.push_back(shot->standardDamage);
  const float plain =
      BattleManager::FindPlayerData(EType::Fire)->StandardDamage * DataManager::Balance().GetLinkCountWeight(4);
  const int aimed = FloorTo(plain * ValueOf(Ribbon, 20));
  // The three aimed shots have the ribbon's factor on top of the link weight, even the one that
  // did not have to change its column. The last finds no target further along and keeps its plain
  // damage.
  EXPECT_THAT(damages, testing::ElementsAre(aimed, aimed, aimed, FloorTo(plain)));

  game.AwaitInput();
  // Three hurt sounds show that the aimed shots landed on the boss and the fourth met nobody.
  EXPECT_EQ(game.Audio.Count("battle/enemy_hurt"), 3);
}

}  // namespace
}  // namespace glimmora
