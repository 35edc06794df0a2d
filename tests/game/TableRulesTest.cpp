/*
 * Checks the arithmetic and the lookups of the table types. The TableRules tests fill rows by hand
 * or use the types' defaults, with numbers that can be worked out on paper, and reduce 2000 random
 * draws to the set of their results or to a share. The tests on the GameData fixture read the real
 * tables instead, through the DataManager that the rig builds first.
 */
#include <gmock/gmock.h>

#include <set>

#include "game/data/DataManager.h"
#include "game/data/TableRows.h"
#include "support/Rig.h"

namespace glimmora {
namespace {

using testing::ElementsAre;

// Everything that many draws give.
auto Outcomes(auto draw) {
  std::set<decltype(draw())> seen;
  // The set sorts the results and drops repeats, so callers list what they expect in ascending
  // order. With 2000 draws the chance of missing one of a few likely results is practically nil.
  for (int i = 0; i < 2000; ++i) seen.insert(draw());
  return seen;
}

// How often many draws meet the condition.
double ShareOf(auto draw, auto condition) {
  constexpr int Draws = 2000;
  int met = 0;
  for (int i = 0; i < Draws; ++i) met += condition(draw()) ? 1 : 0;
  return 1.0 * met / Draws;
}

TEST(TableRules, ARollFallsToTheFirstRowWhoseRunningSumExceedsIt) {
  struct Row {
    char Name;
    float Rate;
  };
  // The running sums are 0.25, 0.25 and 0.75. A roll of 0.25 is below neither of the first two, so
  // it passes a and the zero-rate b and lands on c; 0.75 and 1 are below none and give null.
  const std::vector<Row> rows{{'a', 0.25f}, {'b', 0}, {'c', 0.5f}};
  const std::pair<float, char> cases[] = {{0, 'a'},       {0.2499f, 'a'}, {0.25f, 'c'},
                                          {0.7499f, 'c'}, {0.75f, '-'},   {1, '-'}};
  for (const auto& [roll, name] : cases) {
    const Row* row = RowAtRoll(rows, &Row::Rate, roll);
    EXPECT_EQ(row ? row->Name : '-', name) << roll;
  }
}

TEST(TableRules, AttackCompoundsAndIsRoundedDownAtEachLevel) {
  // Each level multiplies and rounds down before the next: 10, 11.5 to 11, 12.65 to 12, 13.8 to
  // 13. Rounding once at the end would give 15 at level 4. Past the band's last level the value
  // stays, and the raise of 100 has no effect on Attack.
  CatData::Ability attack{ECatStat::Attack, 10, 100, {{1, 4, 1.15f}}};
  const std::pair<int, float> cases[] = {{1, 10}, {2, 11}, {3, 12}, {4, 13}, {9, 13}};
  for (const auto& [level, value] : cases) EXPECT_EQ(attack.GetValue(level), value) << level;

  attack = {ECatStat::Attack, 10.5f, 0, {}};
  EXPECT_EQ(attack.GetValue(1), 10.5f);
  EXPECT_EQ(attack.GetValue(2), 10);
}

TEST(TableRules, OtherValuesGrowEvenlyFromLevelOne) {
  // 1.5 plus three raises of 0.25; the band with its factor of 2 has no effect on Critical.
  EXPECT_EQ((CatData::Ability{ECatStat::Critical, 1.5f, 0.25f, {{1, 9, 2}}}.GetValue(4)), 2.25f);

  SkillData skill;
  skill.TierValues = {{ETier::Normal, 1, 1, 1}, {ETier::Epic, 6, 0.25f, 0.005f}};
  EXPECT_EQ(skill.GetPercentValueString(ETier::Epic, 4), "26.5%");
  EXPECT_EQ(skill.GetCountValueString(ETier::Epic), "6");

  EquipmentData item;
  item.StartValue = 0.3f;
  item.RaiseValue = 0.02f;
  EXPECT_EQ(item.GetValueString(3), "34%");
}

TEST(TableRules, ALevelUpNeedsBothItsRows) {
  const Payment price{ECurrency::Star, 50};
  // Needs exist for levels 1 and 2, prices for levels 1 and 3. Level 2 therefore lacks a price,
  // level 3 a need and level 4 both, and each reads as having no next level.
  const LevelUpTable table{{{1, 2}, {2, 3}}, {{{1, price}, {3, price}}}};
  const auto [hasNextLevel, need, cost] = table.GetPriceTuple(1);
  EXPECT_TRUE(hasNextLevel);
  EXPECT_EQ(need, 2);
  EXPECT_EQ(cost, price);
  for (int level : {2, 3, 4}) {
    EXPECT_FALSE(table.GetPriceTuple(level).HasNextLevel) << level;
    EXPECT_EQ(table.GetPriceTuple(level).Need, 0) << level;
  }
}

TEST(TableRules, LongerLinksAndCombosAreWorthMore) {
  BalanceDataLibrary balance;
  // From length 3 on, every 2 more links add 0.1: lengths 3 and 4 give 1.1, 5 and 6 give 1.2, and
  // shorter links weigh 1.
  balance.LinkLengthWeight = {3, 2, 0.1f};
  const std::pair<int, float> weights[] = {{0, 1}, {2, 1}, {3, 1.1f}, {4, 1.1f}, {5, 1.2f}, {6, 1.2f}};
  for (const auto& [length, weight] : weights) EXPECT_EQ(balance.GetLinkCountWeight(length), weight) << length;

  balance.ComboWeight = 0.25f;
  EXPECT_EQ(balance.GetComboWeight(1), 1);
  EXPECT_EQ(balance.GetComboWeight(3), 1.5f);

  balance.LinkedLengthSpecial = {{8, ESpecialPuzzleType::Cross}, {5, ESpecialPuzzleType::Horizontal}};
  EXPECT_FALSE(balance.GetSpecialPuzzleType(4));
  EXPECT_EQ(balance.GetSpecialPuzzleType(5), ESpecialPuzzleType::Horizontal);
  EXPECT_EQ(balance.GetSpecialPuzzleType(8), ESpecialPuzzleType::Cross);
}

TEST(TableRules, RewardsAndKeyNeedsRiseToACap) {
  BalanceDataLibrary balance;
  // Each stage adds 20 to the first 100, so stage 46 is the first with 1000. At INT_MAX the
  // uncapped count would not fit an int.
  const std::pair<int, int> stars[] = {{1, 100}, {2, 120}, {45, 980}, {46, 1000}, {47, 1000}, {INT_MAX, 1000}};
  for (const auto& [stage, count] : stars) EXPECT_EQ(balance.GetStandardRewardStarCount(stage), count) << stage;

  // Of the 100 stars of stage 1 these are 12.5 and 37.5, and each half goes to the even neighbour,
  // 12 and 38.
  balance.RandomizedRewardRatesOnFailed = {0.125f, 0.375f};
  EXPECT_THAT(Outcomes([&] { return balance.GetRewardStarCountByStageOnFailed(1); }), ElementsAre(12, 38));

  balance.KeyCountToOpenRoyalChest = {3, 5, 7};
  const std::pair<int, int> keys[] = {{0, 3}, {1, 5}, {2, 7}, {3, 7}, {40, 7}};
  for (const auto& [opened, need] : keys) EXPECT_EQ(balance.GetKeyNeedsToOpenRoyalChest(opened), need) << opened;
}

TEST(TableRules, HitPointsRiseFasterAfterTheJunctionAndNeverWrap) {
  StageDataLibrary stages;
  // Up to stage 21 each stage adds 5: 20 + 20 × 5 = 120. After it the step itself grows by 1, so
  // stage 22 adds 6 and stage 30 adds 14, which comes to 210.
  const std::pair<int, int64_t> cases[] = {{1, 20}, {5, 40}, {20, 115}, {21, 120}, {22, 126}, {30, 210}};
  for (const auto& [stage, hp] : cases) EXPECT_EQ(stages.GetStandardEnemyHP(stage).HP, hp) << stage;

  // With a step that grows by 1, even stage INT_MAX stays within 64 bits. Growth by 100 takes it
  // past the end, where the result must stick to INT64_MAX.
  stages.RaiseHPAdder = 100;
  EXPECT_EQ(stages.GetStandardEnemyHP(INT_MAX).HP, INT64_MAX);
}

TEST(TableRules, TheFirstCycleAndEveryBossAreFixed) {
  using enum EType;
  using Stage = StageSetupData;
  EXPECT_THAT(StageDataLibrary::GetStageCycleData(5).Stages,
              ElementsAre(Stage{1, None}, Stage{2, None}, Stage{3, Fire}, Stage{4, Toxic}, Stage{5, None}));

  // Bosses stand at 10, 15 and so on up to 45, and the stage minus 4 is the first of its cycle.
  // The order has seven types, None among them, so stage 45 is Fire again.
  int bossStage = 10;
  for (EType boss : {Fire, Toxic, Ice, Wind, Light, Dark, None, Fire}) {
    EXPECT_EQ(StageDataLibrary::GetStageCycleData(bossStage - 4).Stages.back(), (Stage{bossStage, boss}));
    bossStage += 5;
  }
}

TEST(TableRules, ACycleHasOneToThreePlainStagesBeforeItsBoss) {
  // Stage 8 is in the cycle of stages 6 to 10, whose boss is Fire, so a None that is counted is a
  // plain stage before the boss.
  const auto roll = [] { return StageDataLibrary::GetStageCycleData(8).Stages; };
  EXPECT_THAT(Outcomes([&] { return std::ranges::count(roll(), EType::None, &StageSetupData::EnemyType); }),
              ElementsAre(1, 2, 3));
  for (int i = 0; i < 4; ++i) {
    EXPECT_THAT(Outcomes([&] { return roll()[i].EnemyType; }), testing::ElementsAreArray(AllOf<EType>())) << i;
  }
}

TEST(TableRules, DailyOffersComeFromTheirRangesWithBothEnds) {
  DailyChestItemDisplayRateData free;
  // Of a base of 100 the two rates give 10 and 99.9; the first is lifted to the least count of 50
  // and the second cut to 99. The 3 here and the 1 for rubies are weights, so stars come up in
  // three of four draws.
  free.StarShopItemDisplayRate = {{EShopItem::Star, {}, 3}, {0.1f, 0.999f}, 50};
  free.RubyShopItemDisplayRate = {{EShopItem::Ruby, {}, 1}, 2, 3};
  const auto freeOffer = [&] {
    const Payment offer = free.GetAsPayment(100);
    return std::pair(offer.Currency, offer.Amount);
  };
  using testing::Pair;
  EXPECT_THAT(Outcomes(freeOffer), ElementsAre(Pair(ECurrency::Star, 50), Pair(ECurrency::Star, 99),
                                               Pair(ECurrency::Ruby, 2), Pair(ECurrency::Ruby, 3)));
  // A fixed seed makes the share repeatable. Its standard error over 2000 draws is about 0.01,
  // well inside the tolerance.
  Random::Seed(1);
  EXPECT_NEAR(ShareOf(freeOffer, [](const auto& offer) { return offer.first == ECurrency::Star; }), 0.75, 0.05);

  using enum EShopItem;
  const DailyShopItemDisplayRateData sold{{{NormalCat, 4, 5, 6}, {RareCat, 1, 1, 0}, {Equipment, 1, 1, 2}}};
  EXPECT_THAT(Outcomes([&] { return sold.Pick(); }),
              ElementsAre(Pair(NormalCat, 4), Pair(NormalCat, 5), Pair(Equipment, 1)));
}

TEST(TableRules, OnlyWhatIsUnlockedIsDrawn) {
  using enum ECat;
  CatDataLibrary cats;
  for (const auto& [cat, tier, stage] : {std::tuple(IceNormalCat, ETier::Normal, 1),
                                         {FireRareCat, ETier::Rare, 5},
                                         {IceRareCat, ETier::Rare, 6},
                                         {IceLegendCat, ETier::Legend, 9}}) {
    CatData& row = cats.DB.emplace_back();
    row.Cat = cat;
    row.Tier = tier;
    row.UnlockStage = stage;
  }
  // There is no Epic row and the Legend unlocks at 9, so at stage 8 the pick falls past Epic to
  // the Rare cats, and at stage 4 to the Normal one.
  const auto legendsAt = [&](int stage) { return Outcomes([&] { return cats.PickUnlocked(ETier::Legend, stage); }); };
  EXPECT_THAT(legendsAt(9), ElementsAre(IceLegendCat));
  EXPECT_THAT(legendsAt(8), ElementsAre(FireRareCat, IceRareCat));
  EXPECT_THAT(legendsAt(5), ElementsAre(FireRareCat));
  EXPECT_THAT(legendsAt(4), ElementsAre(IceNormalCat));

  EquipmentDataLibrary items;
  for (EEquipment item : AllOf<EEquipment>()) {
    items.DB.emplace_back().Equipment = item;
    items.DB.back().UnlockStage = static_cast<int>(items.DB.size());
  }
  EXPECT_THAT(Outcomes([&] { return items.PickUnlocked(2); }), ElementsAre(EEquipment::Ribbon, EEquipment::Poison));
}

class GameData : public testing::Test {
 protected:
  GameData() {
    rig.Build([](Node root) { root->Add<DataManager>().SkillObjects[ESkill::Freeze] = [](Node) {}; });
  }

  Rig rig;
};

TEST_F(GameData, LookupsFindTheirRows) {
  EXPECT_EQ(DataManager::Cat().Get(ECat::IceEpicCat).PortraitSprite.Name(), "cats/ice_epic");
  EXPECT_EQ(DataManager::Cat().Get(EType::Wind).at(1)->Cat, ECat::WindRareCat);
  EXPECT_EQ(DataManager::Type().GetTypeLengthExceptNone(), 6);
  EXPECT_TRUE(DataManager::Skill().Get(ESkill::Freeze).SkillObject);

  const auto& items = DataManager::Equipment();
  EXPECT_EQ(items.Get(EEquipment::Ribbon).EquipmentNameKey, "EQUIPMENT_NAME_RIBBON");
  EXPECT_EQ(items.GetBackSprite(false, 1), items.UnknownBackSprite);
  EXPECT_EQ(items.GetBackSprite(true, 1), items.BackSprites.front().Sprite);
  EXPECT_EQ(items.GetBackSprite(true, 999), items.BackSprites.back().Sprite);

  const auto& puzzles = DataManager::Puzzle();
  EXPECT_EQ(puzzles.Get(ECat::DarkRareCat).Puzzle.Name(), "pieces/dark_rare");
  EXPECT_EQ(puzzles.Get(EType::Ice, ESpecialPuzzleType::Vertical).Puzzle.Name(), "pieces/special_ice_vertical");
  EXPECT_EQ(puzzles.Get(EPuzzleType::Paw)->Puzzle.Name(), "pieces/paw");
  EXPECT_FALSE(puzzles.Get(EPuzzleType::Linker));

  EXPECT_TRUE(DataManager::Shop().FixedStarItem.Get("stars_small"));
  EXPECT_FALSE(DataManager::Shop().FixedStarItem.Get("Stars_Small"));
  EXPECT_FALSE(DataManager::Price().EquipmentSlot.GetPrice(4));
}

TEST_F(GameData, MatchUpsAreThoseThatTheTutorialTeaches) {
  using enum EType;
  const std::map<EType, EType> beats{{Fire, Toxic}, {Toxic, Wind}, {Wind, Ice},
                                     {Ice, Fire},   {Light, Dark}, {Dark, Light}};
  for (EType attacker : Elements) {
    for (EType defender : AllOf<EType>()) {
      const float weight = DataManager::Type().Get(defender).GetDamageWeight(attacker);
      // The two checks together leave exactly 1 for the other pairs, with None as a defender
      // included. The lookup in beats throws for an attacker without an entry, so Elements must
      // not hold None.
      EXPECT_EQ(weight > 1, beats.at(attacker) == defender) << ToString(attacker) << " on " << ToString(defender);
      EXPECT_EQ(weight < 1, attacker == defender) << ToString(attacker) << " on " << ToString(defender);
    }
  }
}

}  // namespace

}  // namespace glimmora
