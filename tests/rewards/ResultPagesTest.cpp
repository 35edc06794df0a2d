/*
 * Checks the pages that follow a battle. The clear page deals three cards, pays the one picked and
 * those watched for, hands out royal keys and moves the stage on; a full key bar or a beaten boss
 * leads to a chest. The failed page offers a buff, and stars or a step back, for another try.
 * Tests open a page for a chosen stage, or play a battle to reach it, and compare what the cards
 * show with what is owned and saved. Tables of expected rewards come from the game's balance data.
 */
#include <gmock/gmock.h>

#include "framework/ads/AdSystem.h"
#include "framework/core/Format.h"
#include "framework/ui/UIEvent.h"
#include "game/common/BlackBoard.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"
#include "rewards/results/ClearDraw.h"
#include "rewards/results/ClearPageManager.h"
#include "rewards/results/FailedPageManager.h"
#include "support/Bot.h"
#include "support/RewardDrivers.h"

namespace glimmora {
namespace {

using testing::ElementsAre;

class ResultPages : public testing::Test {
 protected:
  ResultPages() {
    game.Boot({.PlaceholderAds = true});
    // Tests tap ad buttons straight away, so an ad has to be ready before they begin.
    game.StepUntil([] { return AdSystem::Instance->IsRewardedAdReady(); });
    // Added after booting, so the list holds only the pages that the test itself causes to open,
    // in order.
    UIEvent::OpenPage.Add([this](const std::string& page) { opened.push_back(page); });
  }

  // Waits until the ad reports that it is done and only then closes it, which is what earns the
  // reward. It stands apart from WatchAd for tests that do something while the ad is running.
  void FinishAd() {
    game.StepUntil([&] { return game.IsShown("AdCanvas/Done"); });
    game.TapWhenReady("AdCanvas/Close");
  }
  void WatchAd(const std::string& button) {
    game.TapWhenReady(button);
    FinishAd();
  }
  // Closes the ad as soon as it can be closed, without waiting for it to be done, so no reward is
  // due.
  void SkipAd(const std::string& button) {
    game.TapWhenReady(button);
    game.TapWhenReady("AdCanvas/Close");
  }

  GameRig game;
  std::vector<std::string> opened;
};

class ClearPage : public ResultPages {
 protected:
  // Depends on how many royal chests have been opened, so the value can change within a test once
  // a chest opens.
  static int KeysNeeded() { return DataManager::Balance().GetKeyNeedsToOpenRoyalChest(PlayerManager::RoyalOpenCount); }
  // The update takes a difference: going from 3 keys to 0 passes -3.
  static void HoldKeys(int count) { PlayerManager::UpdateRoyalKey(count - PlayerManager::RoyalKey); }
  ClearPageManager& Page() const { return game.The<ClearPageManager>(); }

  // The cat or item whose picture the card's face shows, if any.
  std::optional<RewardItem> ItemShown(int index) const {
    const RewardCardViewer& card = *Page().Cards[index];
    for (const CatData& cat : DataManager::Cat().DB) {
      // Goes by the picture, not by what was dealt, so a card with the wrong picture is read as
      // the wrong cat. Currency cards match neither list and give no item.
      if (card.Cat->IsRunning() && card.Cat->Sprite == cat.PortraitSprite) return cat.Cat;
    }
    for (const EquipmentData& item : DataManager::Equipment().DB) {
      if (card.Equipment->IsRunning() && card.Equipment->Sprite == item.Icon) return item.Equipment;
    }
    return std::nullopt;
  }

  // Adds what the card's face shows.
  void AddCard(std::map<std::string, int>& owned, int index) const {
    const RewardCardViewer& card = *Page().Cards[index];
    // The name stays empty if the card shows nothing, and the lookup below then throws instead of
    // counting a blank card.
    std::string name = card.Star->IsActiveInScene() ? "STAR" : card.Ruby->IsActiveInScene() ? "RUBY" : "";
    if (const auto item = ItemShown(index)) {
      const auto* cat = std::get_if<ECat>(&*item);
      name = cat ? DataManager::Cat().Get(*cat).NameTextKey
                 : DataManager::Equipment().Get(std::get<EEquipment>(*item)).EquipmentNameKey;
    }
    // The first character of the amount is a sign and not a digit, so it is cut off: X12 adds 12.
    owned.at(name) += std::stoi(card.Amount->Text.substr(1));
  }
};

TEST_F(ClearPage, EachKindOfStageHasItsAdvanceKeysAndButtons) {
  // A first clear moves on by one stage and brings one key, or three for the boss at stage 5.
  // Replaying stage 4 when 5 is the highest brings neither, and offers Retry and Boss in place of
  // Next. The boss has no buttons, as its chest leads on to the main page.
  const struct {
    int Stage, Highest, Next, Keys;
    std::set<std::string> Buttons;
  } cases[] = {{1, 1, 2, 1, {"Home", "Next"}},
               {3, 3, 4, 1, {"Home", "Next"}},
               {4, 4, 5, 1, {"Home", "Next"}},
               {4, 5, 4, 0, {"Home", "Retry", "Boss"}},
               {5, 5, 6, 3, {}}};
  // After nine openings the bar needs more than the three keys of a boss, so no royal chest cuts
  // in.
  PlayerManager::RoyalOpenCount = 9;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Stage << " of " << c.Highest);
    HoldKeys(0);
    ShowResult(game, "CLEAR", c.Stage, c.Highest);
    EXPECT_EQ(PlayerManager::Stage.CurrentStageNumber, c.Next);
    if (c.Next != c.Stage) {
      EXPECT_EQ(game.Store.GetString("Stage"), PlayerManager::Stage.ToText());
    }
    // No way out yet: the back key does nothing and Home cannot be tapped until a card has been
    // picked.
    game.PressBack();
    EXPECT_FALSE(game.CanTap(game.Find("ClearPage/Home")));

    FinishClearPage(game);
    EXPECT_EQ(PlayerManager::RoyalKey, c.Keys);
    EXPECT_EQ(Page().RoyalChestDisplay->Current, c.Keys) << "on the bar";
    // A card not taken still holds its key, where cards bring one.
    EXPECT_EQ(game.IsShown("Card1/Key"), c.Keys == 1);
    EXPECT_EQ(game.Page(), c.Buttons.empty() ? "MAIN" : "CLEAR");
    for (const std::string button : {"Home", "Next", "Retry", "Boss"})
      EXPECT_EQ(game.IsShown("ClearPage/" + button), c.Buttons.contains(button)) << button;
  }
}

TEST_F(ClearPage, ACardPaysWhatItShowsOnceAndOnlyWhenPickedOrWatchedFor) {
  PlayerManager::RoyalOpenCount = 9;
  // Stages 2 and 7 deal currency, the others cats and items.
  for (const int stage : {2, 7, 3, 8, 13, 18}) {
    SCOPED_TRACE(stage);
    HoldKeys(0);
    std::map<std::string, int> owned = OwnedByName();
    ShowResult(game, "CLEAR", stage);
    // Only the first pick counts. The taps on the two other cards must change nothing, which the
    // comparison of holdings below would reveal.
    game.TapWhenReady("Card1/Faces");
    game.Tap("Card0/Faces");
    game.Tap("Card2/Faces");
    game.The<AdController>().adType = EAdType::Banner;
    game.TapWhenReady("Card0/Ad");
    EXPECT_FALSE(game.IsShown("PlaceholderAd")) << "No ad was ready";
    game.The<AdController>().adType = EAdType::RewardedVideo;
    // An ad closed early leaves card 0 on offer, so its button is expected to be there still at
    // the end.
    SkipAd("Card0/Ad");
    WatchAd("Card2/Ad");
    game.Wait(2);

    // Builds the expected holdings from the faces of the picked and the watched card. Comparing
    // the whole map also catches a payment that no card showed.
    AddCard(owned, 1);
    AddCard(owned, 2);
    EXPECT_EQ(OwnedByName(), owned);
    // Stages whose number leaves 3 when divided by 5 deal no currency, so card 0 has a star or
    // ruby picture on all the others.
    EXPECT_EQ(Page().Cards[0]->Star->IsActiveSelf() || Page().Cards[0]->Ruby->IsActiveSelf(), stage % 5 != 3);
    EXPECT_EQ(game.TextOf("StarCounter"), std::to_string(PlayerManager::Star));
    // One key from the picked card and one from the watched card.
    EXPECT_EQ(game.TextOf("KeyBar/Keys"), Format("2/{0}", KeysNeeded()));
    EXPECT_TRUE(game.IsShown("Card0/Ad"));
    EXPECT_FALSE(game.IsShown("Card1/Ad") || game.IsShown("Card2/Ad"));
    game.TapWhenReady("ClearPage/Home");
  }
  EXPECT_EQ(game.Store.GetString("Cats"), PlayerManager::Cat.ToText());
}

TEST_F(ClearPage, ACardOfACatOrAnItemIsMarkedNewUntilItHasBeenSeenInTheDeck) {
  // Half of them have been seen.
  for (ECat cat : AllOf<ECat>()) {
    // Split by parity, so both seen and unseen ones are likely among the cards dealt below.
    if (static_cast<int>(cat) % 2 == 0) PlayerManager::Deck.AddChecked(cat);
  }
  for (EEquipment item : AllOf<EEquipment>()) {
    if (static_cast<int>(item) % 2 == 0) PlayerManager::Deck.AddChecked(item);
  }
  std::set<std::string> marks;
  // All of these leave 3 when divided by 5, so each card holds a cat or an item.
  for (const int stage : {3, 8, 13, 18, 23, 28}) {
    ShowResult(game, "CLEAR", stage);
    FinishClearPage(game);
    for (int index = 0; index < 3; ++index) {
      const std::optional<RewardItem> item = ItemShown(index);
      ASSERT_TRUE(item) << "card " << index << " of stage " << stage;
      const auto* cat = std::get_if<ECat>(&*item);
      const bool isNew = cat ? PlayerManager::Deck.IsNew(*cat) : PlayerManager::Deck.IsNew(std::get<EEquipment>(*item));
      EXPECT_EQ(game.IsShown(Format("Card{0}/New", index)), isNew) << "card " << index << " of stage " << stage;
      marks.insert(Format("{0}{1}", cat ? "cat" : "item", isNew ? " new" : ""));
    }
    game.TapWhenReady("ClearPage/Home");
  }
  // Guards against a run that passes without meeting a case: cats and items must both have come
  // up, marked and unmarked. The set is sorted, hence this order.
  EXPECT_THAT(marks, ElementsAre("cat", "cat new", "item", "item new"));
}

TEST_F(ClearPage, StarCardsAreMultiplesOfTheClearedStagesReward) {
  // A replayed stage is the one that was cleared, though it does not advance.
  const struct { int Stage, Highest, Stars; } cases[] = {{7, 7, 220}, {4, 5, 160}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Stage);
    std::set<int> amounts;
    for (int clear = 0; clear < 20; ++clear) {
      HoldKeys(0);
      ShowResult(game, "CLEAR", c.Stage, c.Highest);
      game.TapWhenReady("Card0/Faces");
      // Other clears deal a ruby card here, which says nothing about stars. Twenty clears leave
      // enough star cards to judge by.
      if (Page().Cards[0]->Star->IsActiveSelf()) amounts.insert(std::stoi(Page().Cards[0]->Amount->Text.substr(1)));
    }
    std::set<int> expected;
    for (float value : DataManager::Balance().ClearCurrencyRewardData.front().RandomValues)
      expected.insert(RoundTo(value * static_cast<float>(c.Stars)));
    // An empty set is a subset of anything, so the check that some star card was seen is needed
    // too. With 220 stars, a value of 0.5 allows 110.
    EXPECT_THAT(amounts, testing::AllOf(testing::Not(testing::IsEmpty()), testing::IsSubsetOf(expected)));
  }
}

// A deal's three cards differ, and together many deals hold every entry of the rows.
std::set<std::pair<RewardItem, int>> DealtCards(const std::function<std::vector<RewardContent>()>& deal) {
  std::set<std::pair<RewardItem, int>> dealt;
  int alike = 0;
  for (int clear = 0; clear < 1000; ++clear) {
    std::set<std::pair<RewardItem, int>> cards;
    // Two cards with the same content and amount fall together in the set, leaving fewer than
    // three entries.
    for (const RewardContent& card : deal()) cards.emplace(card.Content, card.Amount);
    // Counted rather than checked on the spot, so a faulty deal gives one failure with a total
    // instead of up to a thousand.
    alike += cards.size() == 3 ? 0 : 1;
    dealt.insert(cards.begin(), cards.end());
  }
  EXPECT_EQ(alike, 0) << "deals with cards alike";
  return dealt;
}

TEST_F(ClearPage, CurrencyCardsAndBossChestsComeFromEveryEntryOfTheirRows) {
  const BalanceDataLibrary& balance = DataManager::Balance();
  std::set<std::pair<RewardItem, int>> entries;
  for (const auto& row : balance.ClearCurrencyRewardData) {
    // Star entries are factors of stage 7's 220 stars, while ruby entries are plain counts.
    for (float value : row.RandomValues)
      entries.emplace(row.Currency, RoundTo(row.Currency == ECurrency::Star ? value * 220 : value));
  }
  EXPECT_EQ(DealtCards([] { return DealCurrencyCards(7); }), entries);

  std::set<EChest> chests, rows;
  // Throws if a draw yields no chest, so each boss is also shown to give one.
  for (int clear = 0; clear < 1000; ++clear) chests.insert(DrawBossChest().value());
  for (const auto& row : balance.ClearBossRewardData) rows.insert(row.Chest);
  EXPECT_EQ(chests, rows);
}

TEST_F(ClearPage, EliteCardsGiveTheirRowsTierOverItsWholeCountAndNothingLocked) {
  std::set<std::pair<EShopItem, int>> expected, drawn;
  for (const auto& row : DataManager::Balance().ClearCatRewardData) {
    for (int count = row.MinCount; count <= row.MaxCount; ++count) expected.emplace(row.Item, count);
  }
  // Reduced to kind and count, because the rows name a kind and leave the particular cat or item
  // to the draw.
  for (const auto& [item, count] : DealtCards(DealEliteCards)) drawn.emplace(KindOf(item), count);
  EXPECT_EQ(drawn, expected);

  const auto deal = [] {
    std::vector<RewardItem> items;
    for (const RewardContent& card : DealEliteCards()) items.push_back(card.Content);
    return items;
  };
  EXPECT_EQ(DrawnAroundAnUnlock(deal), AllUnlockedAroundAnUnlock());
}

TEST_F(ClearPage, AClaimedKeyThatFillsTheBarOpensTheRoyalChestAndComesBack) {
  // Two short: the picked card brings the first missing key and the ad for card 1 the second.
  HoldKeys(KeysNeeded() - 2);
  ShowResult(game, "CLEAR", 1);
  FinishClearPage(game);
  WatchAd("Card1/Ad");
  // The full bar wins over this tap: the next page is the chest, and the main page opens only
  // once, at the very end.
  game.Tap("ClearPage/Home");
  OpenChest(game);

  EXPECT_EQ(BlackBoard::ChestToOpen, EChest::Royal);
  EXPECT_EQ(PlayerManager::Stage.CurrentStageNumber, 2);
  // The opening has been counted by now, so the need shown is that of the next royal chest.
  EXPECT_EQ(game.TextOf("KeyBar/Keys"), "0/" + std::to_string(KeysNeeded()));
  // Card 2 stayed on offer across the visit to the chest, and its key is the first towards the
  // next one.
  WatchAd("Card2/Ad");
  EXPECT_EQ(PlayerManager::RoyalKey, 1);
  game.TapWhenReady("ClearPage/Home");
  EXPECT_THAT(opened, ElementsAre("CLEAR", "GACHA", "CLEAR", "MAIN"));
}

TEST_F(ClearPage, TheRoyalChestWaitsForAnAdAndItsKey) {
  // One short, so the picked card alone fills the bar, and the ad is started before the chest can
  // open.
  HoldKeys(KeysNeeded() - 1);
  ShowResult(game, "CLEAR", 1);
  game.TapWhenReady("Card0/Faces");
  game.TapWhenReady("Card1/Ad");
  // However long the ad stays open, the page must not change under it.
  game.Wait(10);
  EXPECT_EQ(game.Page(), "CLEAR");
  FinishAd();
  OpenChest(game);
  // The ad was watched to its end, so card 1 has been claimed and neither its button nor its key
  // is left.
  EXPECT_FALSE(game.IsShown("Card1/Ad") || game.IsShown("Card1/Key"));
  game.TapWhenReady("ClearPage/Home");
  EXPECT_EQ(game.Page(), "MAIN");
}

TEST_F(ClearPage, AnOwedRoyalChestOpensOnAClearOfAnyKind) {
  for (const auto& [stage, highest] : {std::pair{1, 1}, {3, 3}, {4, 5}, {5, 5}}) {
    const int openings = PlayerManager::RoyalOpenCount;
    // More keys than needed from the start, so the chest is due even on the replay of stage 4,
    // which brings none. All keys are used up, those beyond the need included.
    HoldKeys(KeysNeeded() + 1);
    ShowResult(game, "CLEAR", stage, highest);
    FinishClearPage(game);
    EXPECT_EQ(PlayerManager::RoyalOpenCount, openings + 1) << stage;
    EXPECT_EQ(PlayerManager::RoyalKey, 0) << stage;
  }
}

TEST_F(ClearPage, AfterABossTheKeysAreKeptUntilTheRoyalChestIsDrawn) {
  HoldKeys(KeysNeeded() - 1);
  // What was held and the boss's three, which is more than the bar needs.
  const int keys = PlayerManager::RoyalKey + 3;
  ShowResult(game, "CLEAR", 5);
  game.TapWhenReady("OpenChest");
  RevealChest(game);
  EXPECT_NE(BlackBoard::ChestToOpen, EChest::Royal);
  // The boss's own chest comes first. While it is open the keys must still be in the store, or a
  // run that ended here would lose the royal chest.
  EXPECT_EQ(game.Store.GetInt("RKEY"), keys);

  game.TapWhenReady("Confirm");
  EXPECT_EQ(BlackBoard::ChestToOpen, EChest::Royal);
  // The spent keys and the cats drawn for them have to be in the same commit. Split in two, a run
  // that ended in between would keep only one half of the exchange.
  EXPECT_THAT(game.Store.Commits.back(), testing::IsSupersetOf({testing::Key("RKEY"), testing::Key("Cats")}));
  EXPECT_EQ(game.Store.GetInt("RKEY"), 0);
  OpenChest(game);
  // The first GACHA is the boss's chest, the second the royal one.
  EXPECT_THAT(opened, ElementsAre("CLEAR", "GACHA", "GACHA", "MAIN"));
}

TEST_F(ClearPage, LeavingWhileTheBarFillsDoesNotHoldUpTheNextClear) {
  PlayerManager::RoyalOpenCount = 9;
  ShowResult(game, "CLEAR", 1);
  FinishClearPage(game);
  WatchAd("Card1/Ad");
  // Catches the bar in the middle of its animation; leaving at rest would prove nothing.
  game.StepUntil([&] { return Page().RoyalChestDisplay->IsPlaying(); });
  game.Tap("ClearPage/Home");

  ShowResult(game, "CLEAR", 2);
  FinishClearPage(game);
  // Two keys from the first clear, picked and watched, and one from the second.
  EXPECT_EQ(game.TextOf("KeyBar/Keys"), Format("3/{0}", KeysNeeded()));
}

TEST_F(ClearPage, TheKeyBarShowsAnyCountFromNoKeyToMoreThanTheChestNeeds) {
  int reports = 0;
  RoyalChestKeyProgressDisplay::OnFinishDisplayUpdate.Add([&] { ++reports; });
  ShowResult(game, "CLEAR", 1);
  game.AwaitPage("CLEAR");
  RoyalChestKeyProgressDisplay& bar = *Page().RoyalChestDisplay;
  // Keys shown at once, then some added a frame apart, of five. One report covers them all.
  const struct {
    int Held;
    std::vector<int> Added;
    std::string Counter;
    float Fill;
    bool Light;
  } cases[] = {{0, {}, "0/5", 0, false}, {4, {}, "4/5", 0.8f, false},  {5, {}, "5/5", 1, true},
               {7, {}, "5/5", 1, false}, {0, {1}, "1/5", 0.2f, false}, {3, {1}, "4/5", 0.8f, false},
               {4, {1}, "5/5", 1, true}, {4, {3}, "5/5", 1, true},     {2, {1, 1}, "4/5", 0.8f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Held << " and " << c.Added.size() << " additions");
    reports = 0;
    bar.ResetView(c.Held, 5);
    for (const int keys : c.Added) {
      bar.AddKey(keys);
      // One frame between additions, so a second one arrives while the bar is already moving.
      game.Step();
    }
    game.StepUntil([&] { return !bar.IsPlaying() && !bar.IsGlowing(); }, "the bar at rest");
    // Leaves time for a second report that comes late to be counted.
    game.Wait(0.2);
    EXPECT_EQ(reports, c.Added.empty() ? 0 : 1);
    EXPECT_EQ(game.TextOf("KeyBar/Keys"), c.Counter);
    EXPECT_NEAR(bar.Fill->FillAmount, c.Fill, 1e-4);
    EXPECT_EQ(game.IsShown("KeyBar/Marker"), c.Fill > 0);
    // The marker rides at the end of the fill: at 4/5 both stand at 0.8.
    EXPECT_NEAR(bar.KeyRect->AnchorMin.x, c.Fill, 1e-4);
    EXPECT_EQ(bar.Light->IsActiveSelf(), c.Light);
  }
}

TEST_F(ClearPage, TheBossButtonActsOnce) {
  ShowResult(game, "CLEAR", 4, 5);
  FinishClearPage(game);
  game.Tap("ClearPage/Boss");
  // Called directly, past the input, as if two more taps had arrived in the same moment. The stage
  // must move once, from 4 to 5, and a single page must open.
  Page().BossButton->OnClick();
  Page().HomeButton->OnClick();
  EXPECT_EQ(PlayerManager::Stage.CurrentStageNumber, 5);
  EXPECT_THAT(opened, ElementsAre("CLEAR", "BATTLE"));
}

TEST_F(ClearPage, LeadsFromAWonBattleToTheNext) {
  game.TapWhenReady("Play");
  for (int stage = 1; stage <= 2; ++stage) {
    game.AwaitPage("BATTLE");
    EXPECT_FALSE(game.IsShown("CurrencyBar") || game.IsShown("Token"));
    // A lost battle would open another page and make the rest meaningless, so the test stops here.
    ASSERT_EQ(Bot().PlayBattle(game), "CLEAR");
    EXPECT_EQ(game.Audio.Music, "music/result");
    // Read as soon as the page is there: the counters were hidden during the battle and must
    // already show what was won in it.
    EXPECT_EQ(game.TextOf("StarCounter"), std::to_string(PlayerManager::Star));
    EXPECT_EQ(game.TextOf("RubyCounter"), std::to_string(PlayerManager::Ruby));
    FinishClearPage(game);
    game.Tap("ClearPage/Next");
    EXPECT_EQ(PlayerManager::Stage.CurrentStageNumber, stage + 1);
  }
}

TEST_F(ResultPages, AnAdThatEndsInALaterVisitPaysNothing) {
  for (const auto& [page, button] : {std::pair{"CLEAR", "Card1/Ad"}, {"FAILED", "StarCard/Ad"}}) {
    ShowResult(game, page, 1);
    // The clear page offers its ads only after a pick, while the failed page has no such cards.
    if (game.IsShown("Card0")) game.TapWhenReady("Card0/Faces");
    game.Wait(1);
    game.TapWhenReady(button);
    // Taken while the ad is running, after the pick has paid, so any later change must come from
    // the ad.
    const auto owned = OwnedByName();
    ShowResult(game, page, 2);
    FinishAd();
    EXPECT_EQ(OwnedByName(), owned) << page;
  }
}

using FailedPage = ResultPages;

TEST_F(FailedPage, EachCardPaysWhatItShowsOnceAVisit) {
  // The stages on either side of a boss.
  for (const int stage : {4, 6}) {
    const int stars = PlayerManager::Star;
    // The first round ends with the buff on, which would spoil the check below in the second.
    BlackBoard::IsBuffed = false;
    ShowResult(game, "FAILED", stage);
    game.Wait(0.2);
    // Too early to count: the tap must not start an ad.
    game.Tap("BuffCard/Ad");
    game.Wait(1);
    EXPECT_FALSE(game.IsShown("AdCanvas/Close")) << "The card had not flipped in";

    SkipAd("BuffCard/Ad");
    SkipAd("StarCard/Ad");
    EXPECT_FALSE(BlackBoard::IsBuffed);
    // Until it is paid for, the card shows the range and not the value it will give.
    EXPECT_EQ(game.TextOf("BuffCard/Amount"), "+10~30%");

    WatchAd("StarCard/Ad");
    WatchAd("BuffCard/Ad");
    game.Wait(2);
    // The card shows the number alone, and exactly what it paid.
    EXPECT_EQ(game.TextOf("StarCard/Amount"), std::to_string(PlayerManager::Star - stars));
    EXPECT_EQ(game.Store.GetInt("STAR"), PlayerManager::Star);
    EXPECT_EQ(game.TextOf("StarCounter"), std::to_string(PlayerManager::Star));
    EXPECT_TRUE(BlackBoard::IsBuffed);
    // BuffValue is a factor: 1.25 is rounded to 125 percent and shown as +25%.
    EXPECT_EQ(game.TextOf("BuffCard/Amount"), Format("+{0}%", RoundTo(BlackBoard::BuffValue * 100) - 100));
    EXPECT_FALSE(game.IsShown("FailedPage/Ad") || game.IsShown("FailedPage/Previous"));
    game.Tap("FailedPage/Home");
  }
}

TEST_F(FailedPage, BothCardsDrawOverTheirWholeRange) {
  // Makes the ad buttons pay at once, which keeps hundreds of visits short.
  AdSystem::Instance->GiveRewardsWithoutAds = true;
  const BalanceDataLibrary& balance = DataManager::Balance();
  std::set<int> stars, percents, allStars, allPercents;
  // 220 is the star reward of stage 7, so a rate of 0.5 would show as 110.
  for (float rate : balance.RandomizedRewardRatesOnFailed) allStars.insert(RoundTo(rate * 220));
  for (int percent = balance.MinBuffPercent; percent <= balance.MaxBuffPercent; ++percent) allPercents.insert(percent);

  // Stops as soon as both ranges are complete. If 300 visits are not enough, the comparisons below
  // fail and show what is missing.
  for (int visit = 0; visit < 300 && (stars != allStars || percents != allPercents); ++visit) {
    // The stars are those of the failed stage, not of the highest.
    ShowResult(game, "FAILED", 7, 9);
    // Cleared in every visit, or the wait below would end at once on the buff of the visit before.
    BlackBoard::IsBuffed = false;
    game.Wait(0.4);
    stars.insert(std::stoi(game.TextOf("StarCard/Amount")));
    game.Tap("BuffCard/Ad");
    game.StepUntil([] { return BlackBoard::IsBuffed; }, "the buff");
    percents.insert(RoundTo(BlackBoard::BuffValue * 100) - 100);
  }
  EXPECT_EQ(stars, allStars);
  EXPECT_EQ(percents, allPercents);
}

TEST_F(FailedPage, WithNoAdReadyTheCardStaysOnOffer) {
  ShowResult(game, "FAILED", 7);
  game.Wait(1);
  game.The<AdController>().adType = EAdType::Banner;
  // Makes sure that the tap below really meets the case of no ad.
  ASSERT_FALSE(AdSystem::Instance->IsRewardedAdReady());
  game.Tap("StarCard/Ad");
  EXPECT_EQ(PlayerManager::Star, 0);
  EXPECT_TRUE(game.CanTap(game.Find("StarCard/Ad")));
}

TEST_F(FailedPage, LeavingStopsTheBuffsSpinButKeepsTheBuff) {
  ShowResult(game, "FAILED", 7);
  game.Wait(1.2);
  WatchAd("BuffCard/Ad");
  // Leaves right after the ad, with the spin still going. The buff is kept although its sound is
  // never played.
  game.Tap("FailedPage/Home");
  game.Wait(2);
  EXPECT_TRUE(BlackBoard::IsBuffed);
  EXPECT_EQ(game.Audio.Count("rewards/buff"), 0);
}

TEST_F(FailedPage, ABossOffersOneStepBackInPlaceOfTheStars) {
  // Every fifth stage is a boss, so failing at 10 offers stage 9.
  ShowResult(game, "FAILED", 10);
  game.Wait(1);
  EXPECT_FALSE(game.IsShown("StarCard"));
  game.Tap("FailedPage/Previous");
  // Both calls go past the input, as late taps would. A second step back would save stage 8, and a
  // retry would open another battle.
  game.The<FailedPageManager>().PrevStageButton->OnClick();
  game.The<FailedPageManager>().RetryButton->OnClick();
  EXPECT_THAT(game.Store.GetString("Stage"), testing::HasSubstr(R"("CurrentStageNumber":9,)"));
  EXPECT_THAT(opened, ElementsAre("FAILED", "BATTLE"));
}

}  // namespace
}  // namespace glimmora
