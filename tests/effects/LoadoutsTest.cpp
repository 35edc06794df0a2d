/*
 * Plays seeded random battles with the rig's bot, two stages to a seed, and asks only that each
 * ends in a result and that the bot clicked.
 */
#include <gmock/gmock.h>

#include "framework/core/ListExtensions.h"
#include "game/data/DataManager.h"
#include "support/SkillRig.h"

namespace glimmora {
namespace {

Loadout RandomLoadout(int stage) {
  Loadout loadout{.Level = Random::Range(1, stage + 2)};
  // A fresh list for each loadout, so picks made for one cannot thin the choice for the next.
  auto elements = ListExtensions::ToNewList(Elements);
  auto items = ListExtensions::ToNewList(AllOf<EEquipment>());
  for (int slot = 0; slot < 4; ++slot) {
    loadout.Cats.push_back(ListExtensions::Pick(DataManager::Cat().Get(ListExtensions::Pick(elements, true)))->Cat);
    loadout.Items.push_back(ListExtensions::Pick(items, true));
  }
  return loadout;
}

class RandomLoadouts : public testing::TestWithParam<uint64_t> {};

TEST_P(RandomLoadouts, TheBotCastsSkillsAndReachesAResult) {
  SkillRig game({.Seed = GetParam()});
  // Any stage, then a boss's.
  for (int stage : {Random::Range(1, 35), 5 * Random::Range(1, 8)}) {
    game.Enter(RandomLoadout(stage), stage);
    // Drops the sounds of entering, so the clicks counted below come from the battle.
    game.Audio.Played.clear();
    EXPECT_THAT(game.Bot.PlayBattle(game), testing::AnyOf("CLEAR", "FAILED"));
    // The bot taps no other button.
    EXPECT_GT(game.Audio.Count("ui/click"), 0);
  }
}

// Range leaves out its end, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomLoadouts, testing::Range<uint64_t>(1, 9));

}  // namespace
}  // namespace glimmora
