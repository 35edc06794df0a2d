/*
 * Plays every kind of player over a range of seeds, prints the report and tells by its exit code
 * whether the targets were met. Each run travels from its job as JSON and is read back before the
 * figures are made.
 */
#include <cstdio>

#include "Players.h"
#include "Report.h"
#include "framework/core/Format.h"
#include "framework/save/JsonReader.h"
#include "framework/save/JsonWriter.h"
#include "game/data/GameTables.h"
#include "support/Jobs.h"
#include "support/Rig.h"

namespace glimmora {
namespace {

constexpr int DefaultSeeds = 50;

Runs PlaySeeds(const std::string& player, int seeds, Run (*play)(uint64_t seed)) {
  // Progress goes to the error stream, which leaves the report alone on standard output.
  std::fprintf(stderr, "Playing the %s\n", player.c_str());
  std::vector<Job> jobs;
  for (int seed = 1; seed <= seeds; ++seed)
    jobs.push_back({Format("The {0} with seed {1}", player, seed), [=] { return ToJson(play(seed)); }});
  Runs runs;
  for (const auto& reply : RunJobs(jobs)) {
    // One failed run stops everything, as figures from fewer seeds would not be comparable.
    if (!reply) throw std::runtime_error("Not every run came to its end");
    runs.push_back(FromJson<Run>(*reply));
  }
  return runs;
}

int LastUnlockStage() {
  // Not used by name; it stands while the tables load.
  const Rig assets;
  const GameTables tables = GameTables::Load();
  int last = 0;
  for (const CatData& cat : tables.Cat.DB) last = std::max(last, cat.UnlockStage);
  for (const EquipmentData& item : tables.Equipment.DB) last = std::max(last, item.UnlockStage);
  return last;
}

bool Measure(int seeds) {
  // The groups are played one after another in this order: 50 seeds make 300 runs.
  const Results results{.Starter = PlaySeeds("starting deck", seeds, PlayStarter),
                        .Novice = PlaySeeds("novice", seeds, PlayNovice),
                        .LightAndDark = PlaySeeds("Light and Dark deck", seeds, PlayLightAndDark),
                        .CareerWithoutAds = PlaySeeds("career without ads", seeds, PlayCareerWithoutAds),
                        .CareerWithAds = PlaySeeds("career with ads", seeds, PlayCareerWithAds),
                        .NoviceCareerWithAds = PlaySeeds("novice's career", seeds, PlayNoviceCareerWithAds)};
  return Report(results, LastUnlockStage());
}

}  // namespace
}  // namespace glimmora

int main(int count, char** arguments) try {
  // Text that is no number becomes 0, which the next line refuses.
  const int seeds = count == 2 ? std::atoi(arguments[1]) : glimmora::DefaultSeeds;
  if (count > 2 || seeds < 1) throw std::invalid_argument("Usage: balance [SEEDS]");
  return glimmora::Measure(seeds) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return EXIT_FAILURE;
}
