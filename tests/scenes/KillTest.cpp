#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <random>
#include <thread>

#include "framework/core/Format.h"
#include "game/progress/PlayerManager.h"
#include "platform/SqliteStore.h"
#include "support/Jobs.h"
#include "support/LobbyDrivers.h"
#include "support/TemporaryFolder.h"

namespace glimmora {
namespace {

// A purchase: the way to its popup, and the button there that pays.
struct Errand {
  void (*Approach)(GameRig&);
  const char* Button;
};

const Errand Errands[] = {
    {[](GameRig& game) { ChooseInDeck(game, "CatsTab", "FireNormalCat", "LevelUp"); }, "LevelUp"},
    {[](GameRig& game) { ChooseInDeck(game, "EquipmentTab", "Items/Dice", "LevelUp"); }, "LevelUp"},
    {OpenSlotOffer, "Buy"},
    {[](GameRig& game) { OpenOffer(game, "Daily0"); }, "Buy"},
    {[](GameRig& game) { OpenOffer(game, "stars_small"); }, "Buy"},
    {[](GameRig& game) { OpenOffer(game, "GoldChest"); }, "Buy"}};

// One line of all that can be paid and bought.
std::string Holdings() {
  return Format("{0} {1} {2} {3} {4} {5}\n", PlayerManager::Star, PlayerManager::Ruby, PlayerManager::Cat.ToText(),
                PlayerManager::Equipment.ToText(), PlayerManager::Deck.AvailableEquipmentSlotCount,
                PlayerManager::Shop.DailyShopSaveData->Item[0].IsSoldOut);
}

// Every run takes the same course. `pause` is called before each payment and at the end.
void GoShopping(Store* store, const std::function<void()>& pause) {
  GameRig game({.RealStore = store});
  game.Boot();
  PlayerManager::Star = PlayerManager::Ruby = 1'000'000;
  PlayerManager::Cat.AddCatCount(ECat::FireNormalCat, 100);
  PlayerManager::Equipment.AddEquipmenCount(EEquipment::Dice, 100);
  PlayerManager::ForceSave();
  for (const Errand& errand : Errands) {
    errand.Approach(game);
    pause();
    Conclude(game, errand.Button);
  }
  pause();
}

// Those of an undisturbed run between its purchases: no other may ever be found in the save.
std::vector<std::string> SoundHoldings() {
  const auto shop = [] {
    std::string lines;
    GoShopping(nullptr, [&] { lines += Holdings(); });
    return lines;
  };
  std::istringstream lines(RunJobs({{"shopping", shop}}).front().value());
  std::vector<std::string> holdings;
  for (std::string line; std::getline(lines, line);) holdings.push_back(line + '\n');
  return holdings;
}

void KillWhileShopping(const std::filesystem::path& folder, size_t errand, std::chrono::duration<double> delay) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    size_t pauses = 0;
    try {
      SqliteStore store(folder);
      GoShopping(&store, [&] {
        if (pauses++ == errand || pauses > std::size(Errands)) std::raise(SIGSTOP);
      });
    } catch (const std::exception& failure) {
      std::fprintf(stderr, "%s\n", failure.what());
    }
    _exit(EXIT_FAILURE);
  }

  int status = 0;
  waitpid(child, &status, WUNTRACED);
  ASSERT_TRUE(WIFSTOPPED(status));
  kill(child, SIGCONT);
  std::this_thread::sleep_for(delay);
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

std::string HoldingsAtNextLaunch(const std::filesystem::path& folder) {
  const auto launch = [&] {
    SqliteStore store(folder);
    GameRig game({.RealStore = &store});
    game.Boot();
    if (game.CountLogged("Repaired") > 0) throw RigFailure("The save had to be repaired");
    return Holdings();
  };
  return RunJobs({{"the next launch", launch}}).front().value_or("none");
}

// The moments differ from run to run, so --gtest_repeat=34 makes some 200 kills.
TEST(Kills, APriceIsStoredWithItsGoodsOrNotAtAll) {
  static const std::vector<std::string> sound = SoundHoldings();
  std::random_device random;
  for (size_t errand = 0; errand < std::size(Errands); ++errand) {
    ASSERT_NE(sound[errand], sound[errand + 1]) << "Errand " << errand << " buys nothing";
    // From 0.1 to 100 ms, as often in each decade, since machines differ that much in when they reach the commit.
    const std::chrono::duration<double> delay(std::pow(10, std::uniform_real_distribution(-4.0, -1.0)(random)));
    const TemporaryFolder folder;
    ASSERT_NO_FATAL_FAILURE(KillWhileShopping(folder.Path, errand, delay));

    const std::string found = HoldingsAtNextLaunch(folder.Path);
    const auto match = std::find(sound.begin() + static_cast<int>(errand), sound.end(), found);
    EXPECT_NE(match, sound.end()) << delay.count() << " s into errand " << errand << " the save held " << found;
  }
}

}  // namespace
}  // namespace glimmora
