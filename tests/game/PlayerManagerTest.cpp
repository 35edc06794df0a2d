/*
 * Checks the saved progress, from counts, deck and shop to cool-downs and stages, and the alert
 * dot that is derived from it. PlayerManager is static, so a new rig and a call to Load give a
 * test its fresh start. Changes mark a part as dirty and Save clears the mark, which lets tests
 * tell a real change from a refused one. The alert tests add an AlertManager and compare the
 * number on its dot after changes to the same progress.
 */
#include <gmock/gmock.h>

#include "framework/time/ZELKTimeManager.h"
#include "game/data/DataManager.h"
#include "game/progress/AlertManager.h"
#include "game/progress/PlayerManager.h"
#include "support/Rig.h"

namespace glimmora {
namespace {

using namespace std::chrono;
using testing::ElementsAre;
using testing::Pair;

constexpr DateTime MayDay = local_days(2024y / 5 / 1);

class Progress : public testing::Test {
 protected:
  // The rig is a member and thus ready before this body runs, so Load finds its new, empty store
  // and replaces what an earlier test left in the static progress.
  Progress() { PlayerManager::Load(); }

  Rig rig;
};

TEST_F(Progress, CountsSaturate) {
  // One round reaches the edge and the second would go past it. For rubies, -INT_MAX is still one
  // above INT_MIN, so the second round has to stop at INT_MIN.
  for (int i = 0; i < 2; ++i) {
    PlayerManager::UpdateStar(INT_MAX);
    PlayerManager::UpdateRuby(-INT_MAX);
    PlayerManager::Cat.AddCatCount(ECat::IceRareCat, INT_MAX);
  }
  EXPECT_EQ(rig.Store.GetInt("STAR"), INT_MAX);
  EXPECT_EQ(rig.Store.GetInt("RUBY"), INT_MIN);
  EXPECT_EQ(PlayerManager::Cat.GetRow(ECat::IceRareCat)->Status.Stack, INT_MAX);
}

TEST_F(Progress, ARoyalChestUsesUpAllKeys) {
  PlayerManager::UpdateRoyalKey(7);
  PlayerManager::AddRoyalOpen();
  // Compares the whole store, so a stray write under another key would fail as well.
  EXPECT_EQ(rig.Store.All(), (Store::Values{{"RKEY", 0}, {"ROYALOPEN", 1}}));
}

TEST_F(Progress, TheDeckIsMarkedOnlyWhenItChanges) {
  using enum EEquipment;
  DeckPlayData& deck = PlayerManager::Deck;
  // The steps build on each other, with two slots open at first: Paint is refused until the third
  // is opened. Exchanges name the newcomer first and do nothing if the other one is not in use, as
  // with Stamp. Arrow takes the place of Dice, and once Gun is released, Arrow and Paint remain.
  const std::pair<std::function<void()>, bool> steps[] = {
      {[&] { deck.Equip(Gun); }, true},
      {[&] { deck.Equip(Dice); }, true},
      {[&] { deck.Equip(Paint); }, false},
      {[&] { deck.ExpandEquipmentSlot(); }, true},
      {[&] { deck.Equip(Paint); }, true},
      {[&] { deck.ExchangeEquipment(Arrow, Stamp); }, false},
      {[&] { deck.ExchangeEquipment(Arrow, Dice); }, true},
      {[&] { deck.Release(Dice); }, false},
      {[&] { deck.Release(Gun); }, true},
      {[&] { deck.ExchangeCat(ECat::DarkRareCat, ECat::IceRareCat); }, false},
      {[&] { deck.ExchangeCat(ECat::DarkRareCat, ECat::IceNormalCat); }, true},
      {[&] { deck.AddChecked(Gun); }, true},
      {[&] { deck.AddChecked(Gun); }, false},
  };
  for (const auto& step : steps) {
    step.first();
    // The subtraction gives the index of the step; it works because step refers into the array and
    // is no copy.
    EXPECT_EQ(deck.IsDirty(), step.second) << "step " << &step - steps;
    // Clears the mark, so the next step is judged by its own change.
    PlayerManager::Save();
  }
  EXPECT_THAT(deck.EquippedEquipments, ElementsAre(Arrow, Paint));
  EXPECT_EQ(deck.SelectedCats[2], ECat::DarkRareCat);
}

TEST_F(Progress, NothingIsSoldTwice) {
  ShopPlayData& shop = PlayerManager::Shop;
  // Two items, so that index 1 exists for the sale below.
  shop.SetDailyShopData({.Item = {{}, {}}});
  const std::function<void()> sales[] = {[&] { shop.SetPackageSoldOut(EShopItem::GoldPackage); },
                                         [&] { shop.UpdateDailyShopItemAsSoldOut(1); },
                                         [&] { shop.UpdateDailyShopFreeItemAsSoldOut(); }};
  for (const auto& sell : sales) {
    sell();
    EXPECT_TRUE(shop.IsDirty());
    PlayerManager::Save();
    sell();
    EXPECT_FALSE(shop.IsDirty());
  }
  // One entry for each of the three first sales; the repeats log nothing.
  EXPECT_EQ(rig.CountLogged("구매"), 3);
}

TEST_F(Progress, CoolDownsAreReadInEveryStoredForm) {
  ShopPlayData& shop = PlayerManager::Shop;
  const DateTime afternoon = MayDay + 15h + 4min + 5s, none = DateText::Smallest;
  shop.UpdateChestCoolTime(afternoon);
  EXPECT_EQ(shop.ChestCoolTimeString, "05/01/2024 15:04:05");

  // The month comes first, except in texts that begin with the year. With AM or 오전, twelve o'clock
  // is midnight, so 오전 12:09:08 is 00:09:08. Hour 15 with PM, month 13, dots or a trailing zone
  // make the whole text unreadable, and the smallest date comes back.
  const std::pair<std::optional<std::string>, DateTime> cases[] = {
      {"05/01/2024 15:04:05", afternoon},
      {"5/1/2024 3:04:05 PM", afternoon},
      {"5/1/2024 12:00:00 AM", MayDay},
      {"5/1/2024 12:00:00 PM", MayDay + 12h},
      {"2024-05-01 오후 3:04:05", afternoon},
      {"2024-05-01 오전 12:09:08", MayDay + 9min + 8s},
      {std::nullopt, none},
      {" ", none},
      {"01.05.2024 15:04:05", none},
      {"13/01/2024 15:04:05", none},
      {"5/1/2024 15:04:05 PM", none},
      {"05/01/2024 15:04:05 UTC", none},
  };
  for (const auto& [text, moment] : cases) {
    shop.ChestCoolTimeString = text;
    EXPECT_EQ(shop.ChestCoolTime(), moment) << text.value_or("null");
  }

  // A refresh time alone does not count: until a daily stock has been set, the result is the
  // smallest date.
  shop.UpdateDailyRefreshTime(afternoon);
  EXPECT_EQ(shop.DailyCoolTime(), none);
  shop.SetDailyShopData({});
  EXPECT_EQ(shop.DailyCoolTime(), afternoon);
}

TEST_F(Progress, AStageKeepsWhatWasDrawnForIt) {
  StagePlayData& stage = PlayerManager::Stage;
  EXPECT_EQ(stage.GetStageType(3), EType::Fire);
  EXPECT_EQ(stage.GetStageType(15), EType::Toxic);
  PlayerManager::Save();
  // Guards the loop below, which would prove nothing over an empty list.
  ASSERT_EQ(stage.ListStageSetupData.size(), 5u);
  // Runs over a copy, so a change that GetStageType made to the list could not upset the loop.
  // That nothing is dirty afterwards shows that the types were looked up and not drawn again.
  for (auto [number, type] : std::vector(stage.ListStageSetupData)) EXPECT_EQ(stage.GetStageType(number), type);
  EXPECT_FALSE(stage.IsDirty());

  // Of the three counts, the one for stage 11, the lowest, is dropped, and the others come back in
  // stage order.
  for (int number : {11, 14, 12}) stage.UpdateStageEnemyCount(number, number + 1);
  EXPECT_THAT(stage.DicStageEnemyCount, ElementsAre(Pair(12, 13), Pair(14, 15)));
}

class Alerts : public testing::Test {
 protected:
  Alerts() {
    rig.Build([](Node root) {
      root->Add<DataManager>();
      const Node dot = root->AddChild("Dot");
      dot->Add<AlertDot>().Counter = dot->Add<ui::Label>();
      root->Add<AlertManager>().DeckAlert = dot->Get<AlertDot>();
    });
  }

  // Folds visibility and text into one value, so a number left on a hidden dot is not mistaken for
  // an alert.
  std::string Dot() const { return rig.IsShown("Dot") ? rig.TextOf("Dot") : "hidden"; }

  Rig rig;
};

TEST_F(Alerts, TheDotCountsWhatIsNewAndWhatCanBeLevelledUp) {
  // No progress has been loaded yet, and asking for the count this early must show nothing.
  AlertManager::Instance->CheckAndUpdate();
  rig.Step(3);
  EXPECT_EQ(Dot(), "hidden");
  PlayerManager::Load();
  rig.Step();
  // These are the four starting cats, none of them marked as checked so far.
  EXPECT_EQ(Dot(), "4");

  const LevelUpTable& prices = DataManager::Price().EquipmentLevelUp;
  const int need = prices.GetPriceTuple(1).Need;
  // One copy short of a level-up, Gun counts once, as new. The next copy makes it count a second
  // time, as ready for a level.
  PlayerManager::Equipment.AddEquipmenCount(EEquipment::Gun, need - 1);
  EXPECT_EQ(Dot(), "5");
  PlayerManager::Equipment.AddEquipmenCount(EEquipment::Gun, 1);
  EXPECT_EQ(Dot(), "6");
  PlayerManager::Deck.AddChecked(EEquipment::Gun);
  for (ECat cat : DeckPlayData::StartingCats) PlayerManager::Deck.AddChecked(cat);
  EXPECT_EQ(Dot(), "1");
  // Spends the copies, so no further level-up is on offer.
  PlayerManager::Equipment.RaiseLevel(EEquipment::Gun, need);
  EXPECT_EQ(Dot(), "hidden");
  // A new item and nothing else, as a chest leaves it.
  PlayerManager::Equipment.AddEquipmenCount(EEquipment::Dice, need - 1);
  AlertManager::Instance->ReadAll();
  EXPECT_EQ(Dot(), "1");
  PlayerManager::Deck.AddChecked(EEquipment::Dice);
  EXPECT_EQ(Dot(), "hidden");

  // This starting cat was checked above, so the 1 comes from its level-up alone.
  PlayerManager::Cat.AddCatCount(ECat::IceNormalCat, 1000);
  EXPECT_EQ(Dot(), "1");
  // An epic cat needs fewer copies than a normal one.
  PlayerManager::Cat.AddCatCount(ECat::FireEpicCat,
                                 DataManager::Price().GetCatLevelUp(ETier::Epic).GetPriceTuple(1).Need);
  PlayerManager::Deck.AddChecked(ECat::FireEpicCat);
  EXPECT_EQ(Dot(), "2");
  // Neither copies at the highest level nor copies of something unknown count.
  PlayerManager::Equipment.GetRow(EEquipment::Gun)->Status = {true, prices.HighestLevel(), 100000};
  PlayerManager::Cat.GetRow(ECat::DarkRareCat)->Status.Stack = 100000;
  // The two lines above write to the rows directly, past the methods that refresh the dot, so a
  // recount has to be asked for.
  AlertManager::Instance->ReadAll();
  EXPECT_EQ(Dot(), "2");
}

TEST_F(Alerts, AStockFromAnEarlierDayIsUnseenAgain) {
  PlayerManager::Load();
  PlayerManager::Shop.SetDailyShopCheckedFlag(true);
  // Before the first stock there is nothing to be old.
  ZELKTimeManager::Now = MayDay + 48h;
  AlertManager::Instance->CheckDailyShopIsOld();
  EXPECT_TRUE(PlayerManager::Shop.CheckedDailyShop);
  // Stored late in the day: the next day begins within the hour.
  PlayerManager::Shop.SetDailyShopData({.LastStoredDate = MayDay + 23h});
  // The two moments lie one minute apart on either side of midnight: the calendar day decides, not
  // 24 hours since storing.
  for (const auto& [now, seen] : {std::pair(MayDay + 23h + 59min, true), std::pair(MayDay + 24h, false)}) {
    ZELKTimeManager::Now = now;
    AlertManager::Instance->CheckDailyShopIsOld();
    EXPECT_EQ(PlayerManager::Shop.CheckedDailyShop, seen);
    // The shop is saved just when the flag falls; a check that changes nothing writes nothing.
    EXPECT_EQ(rig.Store.Has("Shop"), !seen);
  }
}

}  // namespace
}  // namespace glimmora
