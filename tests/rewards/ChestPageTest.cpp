/*
 * Plays the chest page through a whole booted game, from opening the page to confirming the
 * summary. Most tests choose a chest, let the page open it, then compare what the widgets show and
 * what the player owns with the gifts that were drawn. A few call the drawing itself with a chest
 * made for the purpose, to see counts and order. The rest hurry or leave the page and check that
 * nothing of one opening reaches the next.
 */
#include <gmock/gmock.h>

#include "framework/core/Format.h"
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
    // Set before the page opens, because the page learns from this shared value which chest it is
    // to show.
    BlackBoard::ChestToOpen = chest;
    UIEvent::OpenPage("GACHA");
    game.Step();
  }
  GachaPageManager& Page() const { return game.The<GachaPageManager>(); }
  bool IsFlashing() const { return Page().Flash->Light->IsEnabled(); }
  // The condition is tried before and after each press, so no further press is made once it holds.
  // An extra one could skip the very state that the test wants to look at.
  void PressBackUntil(const std::function<bool()>& condition) {
    game.StepUntil([&] { return condition() || (game.PressBack(), condition()); }, "the back key to get there", 60);
  }

  GameRig game;
};

TEST_F(ChestPage, TheSummaryShowsWhatWasStoredBeforeTheChestWasTapped) {
  for (const EChest chest : AllOf<EChest>()) {
    SCOPED_TRACE(ToString(chest));
    // Counted before the page opens, as the gifts are credited by the opening and not by the tap.
    std::map<std::string, int> owned = OwnedByName();
    Show(chest);
    const std::map<std::string, int> credited = OwnedByName();
    EXPECT_EQ(game.Store.GetString("Cats"), PlayerManager::Cat.ToText());
    EXPECT_EQ(game.TextOf("StarCounter"), std::to_string(PlayerManager::Star));
    EXPECT_EQ(game.TextOf("RubyCounter"), std::to_string(PlayerManager::Ruby));

    RevealChest(game);
    for (const auto& slot : Page().GachaResultMiniSlots) {
      // A counter reads "X5", so the first character is dropped to get 5. An unknown name makes
      // at() throw, which fails the test.
      if (slot->IsRunning()) owned.at(slot->NameLabel->KEY) += std::stoi(slot->Counter->Text.substr(1));
    }
    // What was owned before plus what the slots show must equal what was credited earlier.
    EXPECT_EQ(owned, credited);

    game.TapWhenReady("Confirm");
    EXPECT_EQ(game.Page(), "MAIN");
    // Confirming must not credit the gifts a second time.
    EXPECT_EQ(OwnedByName(), credited);
  }
}

std::string ColorText(Color color) { return Format("({0} {1} {2})", color.r, color.g, color.b); }

// What a gift's card or slot should show: its picture, its name and its count, a cat's tier in the tier's colours
// and the tier's light behind it, and whether the gift is new.
std::string Face(const GiftData& gift) {
  // Built from the game's data alone, while FaceShown reads the widgets. Both use the same order
  // of words, so one comparison of strings covers every part.
  std::string face;
  if (const auto* cat = std::get_if<ECat>(&gift.Reward)) {
    const CatData& data = DataManager::Cat().Get(*cat);
    const TierData& tier = DataManager::Tier().Get(data.Tier);
    face = Format("{0} {1} X{2} {3} {4} {5} {6}", data.PortraitSprite.Name(), data.NameTextKey, gift.Count,
                  tier.TierNameKey, ColorText(tier.TextColor), ColorText(tier.MainColor), tier.BackLight.Name());
  } else if (const auto* item = std::get_if<EEquipment>(&gift.Reward)) {
    const EquipmentData& data = DataManager::Equipment().Get(*item);
    face = Format("{0} {1} X{2}", data.Icon.Name(), data.EquipmentNameKey, gift.Count);
  } else {
    const ECurrency currency = std::get<ECurrency>(gift.Reward);
    face = Format("{0} {1} X{2}", DataManager::Shop().DailyChestItemRate.GetIcon(currency).Name(),
                  currency == ECurrency::Star ? "STAR" : "RUBY", gift.Count);
  }
  return gift.isNew ? face + " new" : face;
}

// What the card or slot shows, in the same words.
std::string FaceShown(const GiftView& view, const ui::Image& light, const ZELKLocalizer& name) {
  std::string face;
  // One of the three pictures should be running. If a second were left on, its name would be added
  // and the text would no longer match.
  for (const Ref<ui::Image>& picture : {view.Cat, view.Equipment, view.Currency}) {
    if (picture->IsRunning()) face += picture->Sprite.Name();
  }
  face += Format(" {0} {1}", name.KEY, view.Counter->Text);
  if (view.TierTag->IsActiveSelf() && light.IsRunning()) {
    face += Format(" {0} {1} {2} {3}", view.TierName->KEY, ColorText(view.TierNameLabel->Color),
                   ColorText(view.TierTagFrame->Color), light.Sprite.Name());
  }
  return view.New->IsActiveSelf() ? face + " new" : face;
}

TEST_F(ChestPage, EachCardAndSlotShowsAllOfItsGift) {
  const GachaResult& card = *Page().GachaResult;
  std::vector<std::string> revealed;
  // The page has one card for all gifts, so its face is written down whenever a reveal ends,
  // before the next gift replaces it.
  Page().GachaResult->OnShowEnd.Add([&] { revealed.push_back(FaceShown(card, *card.BackLight, *card.RewardName)); });
  std::set<std::string> kinds;
  const std::vector<EChest> chests = AllOf<EChest>();
  // Each chest once, and then as many more as it takes for rubies to turn up.
  for (size_t opening = 0; opening < 40 && (opening < chests.size() || !kinds.contains("Ruby")); ++opening) {
    const EChest chest = chests[opening % chests.size()];
    SCOPED_TRACE(ToString(chest));
    revealed.clear();
    Show(chest);
    RevealChest(game);
    std::vector<std::string> faces, slots;
    for (const GiftData& gift : Page().Gifts()) {
      faces.push_back(Face(gift));
      kinds.insert(Format("{0}{1}", ToString(KindOf(gift.Reward)), gift.isNew ? " new" : ""));
    }
    for (const auto& slot : Page().GachaResultMiniSlots) {
      if (slot->IsRunning()) slots.push_back(FaceShown(*slot, *slot->Back, *slot->NameLabel));
    }
    // Cards must come in the order of the gifts, while the slots of the summary may stand in any
    // order.
    EXPECT_EQ(revealed, faces);
    EXPECT_THAT(slots, testing::UnorderedElementsAreArray(faces));
    game.TapWhenReady("Confirm");
  }
  // Between them the chests gave every kind of gift, and cats and items both known and new.
  EXPECT_THAT(kinds, testing::IsSupersetOf({"NormalCat", "RareCat new", "EpicCat", "LegendCat new", "Equipment",
                                            "Equipment new", "Ruby", "Star"}));
}

TEST_F(ChestPage, SureGiftsCountAmongTheDrawsAndTheRestFallsToStars) {
  PlayerManager::Stage.CurrentStageNumber = 11;
  BalanceDataLibrary::ChestRewardData chest{
      .MinimumDrawCount = 2,
      .MaximumDrawCount = 2,
      .MustCount = {.NormalCatCount = 4, .LegendCatCount = 1, .EquipmentCount = 2},
      .RestCount = {.StarWeight = 0.5f}};
  // The three sure gifts are all given although the chest draws at most two.
  EXPECT_EQ(DrawGifts(chest).size(), 3);

  // With five draws, three are the sure gifts. The other two fall to stars, the one kind that has
  // a weight.
  chest.MinimumDrawCount = chest.MaximumDrawCount = 5;
  std::set<size_t> legendPlaces;
  // With an even shuffle, the chance that fifty draws all miss a given place is 0.8 to the power
  // of 50, about 1 in 70,000.
  for (int draw = 0; draw < 50; ++draw) {
    const std::vector<GiftData> drawn = DrawGifts(chest);
    std::vector<std::pair<EShopItem, int>> gifts;
    for (size_t place = 0; place < drawn.size(); ++place) {
      const GiftData& gift = drawn[place];
      gifts.emplace_back(KindOf(gift.Reward), gift.Count);
      // The counts here are 4, 1, 2 and 150, so a count of 1 picks out the legend cat.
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
  // Holds what a new player already knows. insert() reports true the first time a reward is seen,
  // so a second copy in the same chest or a later one must not be marked as new.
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
  // A cat that is shown in black is the legend, still veiled.
  PressBackUntil([&] { return cat->IsRunning() && cat->Color == Color::Black; });
  const double veiled = Time::Now();
  bool shown = false;
  Page().GachaResult->OnShowEnd.Add([&] { shown = true; });
  PressBackUntil([&] { return shown; });
  // The back key was pressed all this while, yet the reveal took its full 2.9 seconds.
  EXPECT_NEAR(Time::Now() - veiled, 2.9, 0.15);

  PressBackUntil([&] { return confirmations > 0; });
  // One press more than needed, which must not confirm again.
  game.PressBack();
  EXPECT_EQ(confirmations, 1);
  EXPECT_EQ(game.Page(), "GACHA");
  EXPECT_EQ(game.Audio.Count("rewards/chest_open"), 1);
  // Hurrying skips no gift: each still has its reveal sound.
  EXPECT_EQ(game.Audio.Count("rewards/reveal"), std::ssize(Page().Gifts()));
}

TEST_F(ChestPage, AHurriedSummaryDoesNotRunOnOverTheNextChest) {
  // Opens the page again as soon as a summary is confirmed, so the next chest arrives while the
  // last summary may still be moving.
  GachaPageManager::OnGachaResultConfirmed.Add([] { UIEvent::OpenPage("GACHA"); });
  Show(EChest::Gold);
  PressBackUntil([&] { return game.IsShown("Summary"); });
  PressBackUntil([&] { return game.IsShown("Closed"); });
  // Gives anything left over from the hurried summary time to appear, before the button and the
  // first row are checked.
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
  // Stops here if the flash is not on, since leaving at another moment would prove nothing.
  ASSERT_TRUE(IsFlashing());
  UIEvent::OpenPage("MAIN");
  game.Wait(2);
  // The opening that was left behind must not go on to reveal its gifts.
  EXPECT_EQ(game.Audio.Count("rewards/reveal"), 0);

  Show(EChest::Normal);
  EXPECT_FALSE(IsFlashing());
  game.TapWhenReady("ChestPage/Chest");
  game.StepUntil([&] { return game.IsShown("Reveals"); });
  // The new opening must have a flash of its own, which comes with the reveals and is over 0.4
  // seconds later.
  EXPECT_TRUE(IsFlashing());
  game.Wait(0.4);
  EXPECT_FALSE(IsFlashing());
}

}  // namespace
}  // namespace glimmora
