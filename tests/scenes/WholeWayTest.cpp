/*
 * Plays from a first launch to a won stage, a levelled cat, a changed deck, an equipped item and
 * changed settings, then launches again on the same folder. The steps in `FirstLaunch` share one
 * game and run in order: they act by taps and read the results from the static `PlayerManager`
 * records. `Everything` puts what is shown and what is held into one text, and the test passes
 * when both launches give the same text.
 */
#include <gmock/gmock.h>

#include "framework/audio/ZELKAudioManager.h"
#include "framework/core/Format.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"
#include "platform/SqliteStore.h"
#include "support/Bot.h"
#include "support/Jobs.h"
#include "support/LobbyDrivers.h"
#include "support/RewardDrivers.h"
#include "support/TemporaryFolder.h"

namespace glimmora {
namespace {

// Up to twenty lost battles are allowed: `tries` reaches 20 only after the twentieth retry, and
// the throw then comes before another battle is played.
void WinAStage(GameRig& game) {
  game.TapWhenReady("MainTab");
  game.TapWhenReady("Play");
  for (int tries = 0;; ++tries) {
    if (tries == 20) throw RigFailure("The stage cannot be won");
    game.AwaitPage("BATTLE");
    if (Bot().PlayBattle(game) == "CLEAR") break;
    game.TapWhenReady("FailedPage/Retry");
  }
  FinishClearPage(game);
  if (game.Page() == "CLEAR") game.TapWhenReady("ClearPage/Home");
}

void BuyWithRubies(GameRig& game, const std::string& offer) {
  OpenOffer(game, "rubies_mountain");
  Conclude(game, "Confirm");
  OpenOffer(game, offer);
  Conclude(game, "Buy");
}

// Plays and opens chests until the player has something that suits.
template <class Row>
Row& Obtain(GameRig& game, std::vector<Row>& rows, auto suits) {
  // The search comes before the round's play, so a row that already suits costs nothing. Each
  // fourth round wins a stage instead of opening a chest: 60 rounds are at most 45 chests and 15
  // stages.
  for (int chests = 0; chests < 60; ++chests) {
    const auto row = std::ranges::find_if(rows, [&](const Row& row) { return row.Status.Known && suits(row); });
    // Refers into `rows` and is no copy, so the caller sees the level and stack that later taps
    // change.
    if (row != rows.end()) return *row;
    chests % 4 == 3 ? WinAStage(game) : BuyWithRubies(game, "LegendChest");
  }
  throw RigFailure("No chest brings what is needed");
}

LevelUpCost NextLevelOf(const CatPlayDataRow& row) {
  return DataManager::Price().GetCatLevelUp(DataManager::Cat().Get(row.Cat).Tier).GetPriceTuple(row.Status.Level);
}

void LevelUpACat(GameRig& game) {
  const auto hasCopies = [](const auto& row) { return row.Status.Stack >= NextLevelOf(row).Need; };
  const CatPlayDataRow& row = Obtain(game, PlayerManager::Cat.Rows, hasCopies);
  // The price and the stars are read anew before each pack. The limit of 20 ends the loop even if
  // the packs bring no stars.
  for (int packs = 0; packs < 20 && PlayerManager::Star < NextLevelOf(row).Price.Amount; ++packs)
    BuyWithRubies(game, "stars_large");
  ChooseInDeck(game, "CatsTab", ToString(row.Cat), "LevelUp");
  Conclude(game, "LevelUp");
  EXPECT_EQ(row.Status.Level, 2);
}

void ChangeTheDeck(GameRig& game) {
  const auto isBenched = [](const auto& row) { return !PlayerManager::Deck.IsSelectedCat(row.Cat); };
  const ECat cat = Obtain(game, PlayerManager::Cat.Rows, isBenched).Cat;
  ChooseInDeck(game, "CatsTab", ToString(cat), "Use");
  if (game.Popup() == "CATCHANGE") Conclude(game, "Place0");
  EXPECT_TRUE(PlayerManager::Deck.IsSelectedCat(cat));
}

void EquipAnItemAndBuyASlot(GameRig& game) {
  const EEquipment item = Obtain(game, PlayerManager::Equipment.Rows, [](const auto&) { return true; }).Equipment;
  ChooseInDeck(game, "EquipmentTab", "Items/" + ToString(item), "Use");
  // Wants exactly this one item, so nothing may have been equipped before this step.
  EXPECT_THAT(PlayerManager::Deck.EquippedEquipments, testing::ElementsAre(item));

  OpenOffer(game, "rubies_mountain");
  Conclude(game, "Confirm");
  OpenSlotOffer(game);
  Conclude(game, "Buy");
  EXPECT_EQ(PlayerManager::Deck.AvailableEquipmentSlotCount, DeckPlayData::StartingSlotCount + 1);
}

void SwitchVolumeAndLanguage(GameRig& game) {
  game.TapWhenReady("Settings");
  game.TapWhenReady("SETTINGS/Music");
  EXPECT_LT(game.Audio.Gains[ZELKAudioManager::BGMVolume], 1);
  game.TapWhenReady("SETTINGS/Language");
  Conclude(game, "Korean");
  game.TapWhenReady("MainTab");
  EXPECT_EQ(game.TextOf("Play"), "시작");
}

// As the running game has it, which is not to say that it is stored.
std::string Everything(GameRig& game) {
  game.Wait(3);
  return Format("{0} {1} stars, {2} rubies, {3} keys, music at {4}, popup '{5}'\n{6}\n{7}\n{8}\n{9}",
                game.TextOf("Play"), game.TextOf("StarCounter"), game.TextOf("RubyCounter"), PlayerManager::RoyalKey,
                game.Audio.Gains[ZELKAudioManager::BGMVolume], game.Popup(), PlayerManager::Cat.ToText(),
                PlayerManager::Equipment.ToText(), PlayerManager::Deck.ToText(), PlayerManager::Stage.ToText());
}

std::string FirstLaunch(GameRig& game) {
  game.Launch();
  game.AwaitPopup("TUTORIAL");
  Conclude(game, "Confirm");
  WinAStage(game);
  EXPECT_EQ(PlayerManager::Stage.CurrentStageNumber, 2);
  BuyWithRubies(game, "GoldChest");
  LevelUpACat(game);
  ChangeTheDeck(game);
  EquipAnItemAndBuyASlot(game);
  SwitchVolumeAndLanguage(game);
  // A failed EXPECT lets the code run on. The throw makes it end the launch, so no text is
  // compared.
  if (testing::Test::HasFailure()) throw RigFailure("A tap did not do its work");
  return Everything(game);
}

class WholeWay : public testing::TestWithParam<uint64_t> {};

TEST_P(WholeWay, ByTapsAloneAndEverythingIsKept) {
  const TemporaryFolder folder;
  // The store is made before the game and so outlives it. Both are gone when the text is returned,
  // which leaves the next launch only what is in the folder.
  const auto launch = [&](std::string (*play)(GameRig&)) {
    SqliteStore store(folder.Path);
    GameRig game({.Seed = GetParam(), .RealStore = &store});
    return play(game);
  };
  // A process can hold one `GameRig`, so the first launch goes through `RunJobs` and only the
  // second is made directly in the test.
  const auto left = RunJobs({{"the first launch", [&] { return launch(FirstLaunch); }}}).front();
  ASSERT_TRUE(left);

  const std::string found = launch([](GameRig& game) {
    game.Launch();
    game.AwaitPage("MAIN");
    return Everything(game);
  });
  EXPECT_EQ(found, *left);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeWay, testing::Values(1, 2));

}  // namespace
}  // namespace glimmora
