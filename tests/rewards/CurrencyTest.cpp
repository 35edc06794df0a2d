/*
 * Checks the flying tokens that carry a reward to the star and ruby counters. The fixture boots a
 * rig, launches tokens straight through the snap manager, and polls until none is shown, checking
 * on each poll that the star counter stays within the balance. Launching tokens pays nothing: a
 * test that wants the balance to grow must update it first, as GrantStars does.
 */
#include <gmock/gmock.h>

#include "framework/ui/UIEvent.h"
#include "game/progress/PlayerManager.h"
#include "rewards/chests/GachaPageManager.h"
#include "rewards/currency/CurrencyDisplay.h"
#include "rewards/currency/CurrencyUISnapManager.h"
#include "rewards/currency/FlyingCurrency.h"
#include "support/GameRig.h"

namespace glimmora {
namespace {

class Counters : public testing::Test {
 protected:
  Counters() { game.Boot(); }

  static void Fly(Payment reward) { CurrencyUISnapManager::Instance->Create(reward, {240, 400}); }
  static void GrantStars(int amount) {
    PlayerManager::UpdateStar(amount);
    Fly({ECurrency::Star, amount});
  }
  int ShownStars() const { return std::stoi(game.TextOf("StarCounter")); }

  void LandTokens() {
    const auto haveLanded = [this] {
      // Runs on each poll, so a counter that overshoots only briefly, in mid-flight, still fails.
      EXPECT_LE(ShownStars(), PlayerManager::Star);
      return !game.IsShown("Token");
    };
    game.Step();
    game.StepUntil(haveLanded, "the tokens", 1.6);
    EXPECT_EQ(ShownStars(), PlayerManager::Star);
  }

  GameRig game;
};

TEST_F(Counters, ARewardIsSplitAmongPooledTokensWithOneSound) {
  std::map<int, int> arrived;
  FlyingStar::OnArrived.Add([&](int amount, bool, bool) { ++arrived[amount]; });
  FlyingRuby::OnArrived.Add([&](int amount, bool, bool) { ++arrived[amount]; });

  // Stars fly as at most 30 tokens and rubies as at most 20, the last taking the remainder: 335
  // stars make 29 tokens of 335 / 30 = 11 and one of 335 - 319 = 16.
  const std::pair<Payment, std::map<int, int>> cases[] = {{{ECurrency::Star, 30}, {{1, 30}}},
                                                          {{ECurrency::Star, 31}, {{1, 29}, {2, 1}}},
                                                          {{ECurrency::Star, 335}, {{11, 29}, {16, 1}}},
                                                          {{ECurrency::Ruby, 7}, {{1, 7}}},
                                                          {{ECurrency::Ruby, 45}, {{2, 19}, {7, 1}}},
                                                          {{ECurrency::Star, 0}, {}}};
  for (const auto& [reward, tokens] : cases) {
    Fly(reward);
    LandTokens();
    EXPECT_EQ(std::exchange(arrived, {}), tokens) << reward.Amount;
  }
  // Five of the six cases launch tokens; the reward of zero is silent.
  EXPECT_EQ(game.Audio.Count("ui/gain_money"), 5);
  EXPECT_EQ(game.Find("Tokens")->Children().size(), 50);
}

TEST_F(Counters, CountsUpAsTheTokensLand) {
  GrantStars(3000);
  game.Wait(1.05);
  EXPECT_EQ(ShownStars(), 0);
  game.Wait(0.3);
  EXPECT_THAT(ShownStars(), testing::AllOf(testing::Gt(0), testing::Lt(3000)));
  LandTokens();
}

TEST_F(Counters, NeverRunsAheadOfWhatIsOwned) {
  const std::function<void()> interruptions[] = {[] { GachaPageManager::OnAddStar(); },
                                                 [] { PlayerManager::UpdateStar(-PlayerManager::Star); },
                                                 [] { GrantStars(77); }, [] { UIEvent::OpenPage("FAILED"); }};
  for (const auto& interrupt : interruptions) {
    GrantStars(600);
    // By now some tokens have landed and others are still flying, so each interruption meets a
    // half-counted amount.
    game.Wait(1.25);
    interrupt();
    LandTokens();
  }
  // A package's tokens come long after the counter has read their amount.
  Fly({ECurrency::Star, 600});
  LandTokens();
}

TEST_F(Counters, HidingTheBarEndsItsTokensAndItsPulse) {
  const Node bar = game.Find("CurrencyBar"), icon = game.The<StarCurrencyDisplay>().Icon;
  GrantStars(600);
  game.StepUntil([&] { return icon->LocalScale.x > 1; });
  bar->SetActive(false);
  GrantStars(50);
  EXPECT_FALSE(game.IsShown("Token"));

  bar->SetActive(true);
  // The 600 cut off in flight and the 50 granted while hidden are both there at once.
  EXPECT_EQ(ShownStars(), 650);
  EXPECT_EQ(icon->LocalScale.x, 1);
  GrantStars(90);
  game.StepUntil([&] { return icon->LocalScale.x > 1; });
  LandTokens();
}

}  // namespace
}  // namespace glimmora
