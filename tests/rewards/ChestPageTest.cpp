#include <gmock/gmock.h>

#include "framework/ui/UIEvent.h"
#include "game/common/BlackBoard.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"
#include "rewards/chests/GachaPageManager.h"
#include "support/RewardDrivers.h"

namespace glimmora {
namespace {

using testing::Pair;

class ChestPage : public testing::Test {
 protected:
  ChestPage() { game.Boot(); }

  void Show(EChest chest) {
    BlackBoard::ChestToOpen = chest;
    UIEvent::OpenPage("GACHA");
    game.Step();
  }
  GachaPageManager& Page() const { return game.The<GachaPageManager>(); }
  bool IsFlashing() const { return Page().Flash->Light->IsEnabled(); }
  void PressBackUntil(const std::function<bool()>& condition) {
    game.StepUntil([&] { return condition() || (game.PressBack(), condition()); }, "the back key to get there", 60);
  }

  GameRig game;
};

TEST_F(ChestPage, TheSummaryShowsWhatWasStoredBeforeTheChestWasTapped) {
  for (const EChest chest : AllOf<EChest>()) {
    SCOPED_TRACE(ToString(chest));
    std::map<std::string, int> owned = OwnedByName();
    Show(chest);
    const std::map<std::string, int> credited = OwnedByName();
    EXPECT_EQ(game.Store.GetString("Cats"), PlayerManager::Cat.ToText());
    EXPECT_EQ(game.TextOf("StarCounter"), std::to_string(PlayerManager::Star));
    EXPECT_EQ(game.TextOf("RubyCounter"), std::to_string(PlayerManager::Ruby));

    RevealChest(game);
    for (const auto& slot : Page().GachaResultMiniSlots) {
      if (slot->IsRunning()) owned.at(slot->NameLabel->KEY) += std::stoi(slot->Counter->Text.substr(1));
    }
    EXPECT_EQ(owned, credited);

    game.TapWhenReady("Confirm");
    EXPECT_EQ(game.Page(), "MAIN");
    EXPECT_EQ(OwnedByName(), credited);
  }
}

TEST_F(ChestPage, SureGiftsCountAmongTheDrawsAndTheRestFallsToStars) {
  PlayerManager::Stage.CurrentStageNumber = 11;
  BalanceDataLibrary::ChestRewardData chest{
      .MinimumDrawCount = 2,
      .MaximumDrawCount = 2,
      .MustCount = {.NormalCatCount = 4, .LegendCatCount = 1, .EquipmentCount = 2},
      .RestCount = {.StarWeight = 0.5f}};
  EXPECT_EQ(DrawGifts(chest).size(), 3);

  chest.MinimumDrawCount = chest.MaximumDrawCount = 5;
  std::set<size_t> legendPlaces;
  for (int draw = 0; draw < 50; ++draw) {
    const std::vector<GiftData> drawn = DrawGifts(chest);
    std::vector<std::pair<EShopItem, int>> gifts;
    for (size_t place = 0; place < drawn.size(); ++place) {
      const GiftData& gift = drawn[place];
      gifts.emplace_back(KindOf(gift.Reward), gift.Count);
      EXPECT_EQ(gift.Legend, gift.Count == 1);
      if (gift.Legend) legendPlaces.insert(place);
      if (const auto* cat = std::get_if<ECat>(&gift.Reward)) {
        EXPECT_LE(DataManager::Cat().Get(*cat).UnlockStage, PlayerManager::Stage.HighestStageNumber);
      }
    }
    using enum EShopItem;
    EXPECT_THAT(gifts, testing::UnorderedElementsAre(Pair(NormalCat, 4), Pair(LegendCat, 1), Pair(Equipment, 2),
                                                     Pair(Star, 150), Pair(Star, 150)));
  }
  // They are revealed in a shuffled order.
  EXPECT_THAT(legendPlaces, testing::ElementsAre(0, 1, 2, 3, 4));
}

TEST_F(ChestPage, GivesAnyCatOrItemThatIsUnlockedAndNoOther) {
  const auto& chest = DataManager::Balance().GetChestRewardData(EChest::Legend);
  const auto open = [&] {
    std::vector<RewardItem> items;
    for (const GiftData& gift : DrawGifts(chest)) items.push_back(gift.Reward);
    return items;
  };
  EXPECT_EQ(DrawnAroundAnUnlock(open), AllUnlockedAroundAnUnlock());
}

TEST_F(ChestPage, OnlyTheFirstGiftOfSomethingUnknownIsNew) {
  std::set<RewardItem> known{ECurrency::Star, ECurrency::Ruby};
  known.insert(DeckPlayData::StartingCats.begin(), DeckPlayData::StartingCats.end());
  for (int opening = 0; opening < 3; ++opening) {
    Show(EChest::Legend);
    for (const GiftData& gift : Page().Gifts()) EXPECT_EQ(gift.isNew, known.insert(gift.Reward).second);
  }
}

TEST_F(ChestPage, TheBackKeyGoesThroughAnOpeningButSitsOutTheLegend) {
  int confirmations = 0;
  GachaPageManager::OnGachaResultConfirmed.Add([&] { ++confirmations; });
  Show(EChest::Legend);
  const auto cat = Page().GachaResult->Cat;
  PressBackUntil([&] { return cat->IsRunning() && cat->Color == Color::Black; });
  const double veiled = Time::Now();
  bool shown = false;
  Page().GachaResult->OnShowEnd.Add([&] { shown = true; });
  PressBackUntil([&] { return shown; });
  EXPECT_NEAR(Time::Now() - veiled, 2.9, 0.15);

  PressBackUntil([&] { return confirmations > 0; });
  game.PressBack();
  EXPECT_EQ(confirmations, 1);
  EXPECT_EQ(game.Page(), "GACHA");
  EXPECT_EQ(game.Audio.Count("rewards/chest_open"), 1);
  EXPECT_EQ(game.Audio.Count("rewards/reveal"), std::ssize(Page().Gifts()));
}

TEST_F(ChestPage, AHurriedSummaryDoesNotRunOnOverTheNextChest) {
  GachaPageManager::OnGachaResultConfirmed.Add([] { UIEvent::OpenPage("GACHA"); });
  Show(EChest::Gold);
  PressBackUntil([&] { return game.IsShown("Summary"); });
  PressBackUntil([&] { return game.IsShown("Closed"); });
  game.Wait(2);
  EXPECT_FALSE(Page().ConfirmButton->Object().IsActiveSelf());
  EXPECT_FALSE(Page().FinalRows[0]->IsActiveSelf());

  OpenChest(game);
  EXPECT_EQ(game.Page(), "MAIN");
}

TEST_F(ChestPage, LeavingWhileTheScreenBrightensSpoilsNoLaterOpening) {
  Show(EChest::Gold);
  game.TapWhenReady("ChestPage/Chest");
  game.Wait(2.2);
  ASSERT_TRUE(IsFlashing());
  UIEvent::OpenPage("MAIN");
  game.Wait(2);
  EXPECT_EQ(game.Audio.Count("rewards/reveal"), 0);

  Show(EChest::Normal);
  EXPECT_FALSE(IsFlashing());
  game.TapWhenReady("ChestPage/Chest");
  game.StepUntil([&] { return game.IsShown("Reveals"); });
  EXPECT_TRUE(IsFlashing());
  game.Wait(0.4);
  EXPECT_FALSE(IsFlashing());
}

}  // namespace
}  // namespace glimmora
