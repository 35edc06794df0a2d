/*
 * Plays whole games with a bot and returns the record of their battles. The short runs open a
 * fixed list of stages directly, while a career goes through the lobby: it spends, plays the next
 * stage, collects rewards and returns to the main page. Chance comes from the seed given to the
 * rig, and time from its clock, which a career also moves on by hand.
 */
#include "Players.h"

#include "Spender.h"
#include "game/common/GlimmoraExtensions.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"
#include "support/BattleRig.h"
#include "support/RewardDrivers.h"

namespace glimmora {
namespace {

using namespace std::chrono_literals;

Bot Novice() {
  Bot bot;
  bot.LongestLink = 4;
  return bot;
}

Run PlayStages(BattleRig& game, const std::vector<int>& stages) {
  Run run;
  for (int stage : stages) {
    game.OpenBattle(stage);
    run.Fight(game, game.Bot);
    game.Wait(1);
  }
  return run;
}

class Career {
 public:
  Career(uint64_t seed, bool takesAdRewards, Bot bot = {})
      : game({.Seed = seed}), takesAdRewards(takesAdRewards), bot(std::move(bot)) {}

  // The cap is checked between rounds, so a replay at the end can add up to two battles to it.
  Run Play() {
    while (PlayerManager::Stage.HighestStageNumber <= LastCareerStage && run.Battles.size() < MostBattles) {
      Spend(game, takesAdRewards);
      game.TapWhenReady("Play");
      const BattleRecord battle = Fight();
      lossesInARow = battle.Won ? 0 : lossesInARow + 1;
      // Losses 2 and 4 to a boss lead to a replay. Loss 3 is the boss fight that ends the first
      // replay, so it does not start another.
      if (IsBoss(battle.Stage) && !battle.Won && lossesInARow % BossTries == 0) ReplayForRewards();
      if (game.Page() != "MAIN") game.TapWhenReady("Home");
      game.AwaitPage("MAIN");
    }
    return run;
  }

 private:
  static constexpr size_t MostBattles = 150, BattlesADay = 10;
  // Before it steps back a stage.
  static constexpr int BossTries = 2;
  // What a person takes over a move; the shop's cool-downs run meanwhile.
  static constexpr auto ThinkingTime = 3s;

  static bool IsBoss(int stage) {
    return GlimmoraExtensions::StageNumberToCycleIndex(stage) == GlimmoraExtensions::BossCycleIndex;
  }

  BattleRecord Fight() {
    const BattleRecord battle = run.Fight(game, bot);
    // A battle of 12 turns adds 36 seconds. Its record is already made, so its Seconds leave them
    // out.
    game.Clock.Now += battle.Turns * ThinkingTime;
    // A day passes after battles 10, 20 and so on, which lets the shop's daily waits run out.
    if (run.Battles.size() % BattlesADay == 0) game.Clock.Now += 24h;

    battle.Won ? FinishClearPage(game) : game.AwaitPage("FAILED");
    if (takesAdRewards) ClaimCards();
    return battle;
  }

  void ClaimCards() {
    game.Wait(1.5);
    for (const std::string card : {"Card0", "Card1", "Card2", "BuffCard", "StarCard"}) {
      if (!game.IsShown(card + "/Ad")) continue;
      game.TapWhenReady(card + "/Ad");
      // The reward may have brought the keys up to the chest's price; the chest is then opened
      // before the next card is tried.
      if (!IsRoyalChestOwed()) continue;
      OpenChest(game);
      game.AwaitPage("CLEAR");
    }
  }

  static bool IsRoyalChestOwed() {
    return PlayerManager::RoyalKey >= DataManager::Balance().GetKeyNeedsToOpenRoyalChest(PlayerManager::RoyalOpenCount);
  }

  // Only the replayed stage's clear page leads back to the boss, whose battle it starts at once.
  void ReplayForRewards() {
    game.TapWhenReady("FailedPage/Previous");
    while (!Fight().Won && run.Battles.size() < MostBattles) game.TapWhenReady("Retry");
    // Still no win means that the cap on battles ended the loop, and then Play ends too.
    if (game.Page() != "CLEAR") return;
    game.TapWhenReady("ClearPage/Boss");
    // Only the boss fight counts here; wins and losses of the replayed stage leave the tally
    // alone.
    lossesInARow = Fight().Won ? 0 : lossesInARow + 1;
  }

  ShopRig game;
  const bool takesAdRewards;
  Bot bot;
  Run run;
  int lossesInARow = 0;
};

}  // namespace

Run PlayStarter(uint64_t seed) {
  BattleRig game({.Seed = seed});
  return PlayStages(game, {1, 2, 3, 4, 5, 13, 14, 15});
}

Run PlayNovice(uint64_t seed) {
  BattleRig game({.Seed = seed});
  game.Bot = Novice();
  return PlayStages(game, {1, 2, 3, 4, 5});
}

Run PlayLightAndDark(uint64_t seed) {
  using enum ECat;
  BattleRig game({.Seed = seed});
  // Set directly, so the cats need not be unlocked in this new game.
  PlayerManager::Deck.SelectedCats = {FireNormalCat, IceNormalCat, LightNormalCat, DarkNormalCat};
  // If the two unlocked at stages 6 and 11, the run would play 11 and 12.
  const int stage =
      std::max(DataManager::Cat().Get(LightNormalCat).UnlockStage, DataManager::Cat().Get(DarkNormalCat).UnlockStage);
  return PlayStages(game, {stage, stage + 1});
}

Run PlayCareerWithoutAds(uint64_t seed) { return Career(seed, false).Play(); }
Run PlayCareerWithAds(uint64_t seed) { return Career(seed, true).Play(); }
Run PlayNoviceCareerWithAds(uint64_t seed) { return Career(seed, true, Novice()).Play(); }

}  // namespace glimmora
