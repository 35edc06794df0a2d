#include <cstdio>

#include "Studio.h"
#include "support/Jobs.h"

namespace glimmora {
namespace {

int ShootAll(const std::string& folder, const std::string& filter) {
  std::vector<Job> jobs;
  for (const auto& [name, script] : Scenario::All()) {
    const auto shoot = [folder, play = script] {
      Studio studio(folder);
      play(studio);
      return "";
    };
    if (name.find(filter) != name.npos) jobs.push_back({name, shoot});
  }
  if (jobs.empty()) {
    std::fprintf(stderr, "No scenario has \"%s\" in its name\n", filter.c_str());
    return EXIT_FAILURE;
  }
  const bool good = std::ranges::all_of(RunJobs(jobs), [](const auto& reply) { return reply.has_value(); });
  return good ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace glimmora

int main(int count, char** arguments) {
  if (count == 2 || count == 3) return glimmora::ShootAll(arguments[1], count == 3 ? arguments[2] : "");
  std::fputs("Usage: screenshots DIR [NAME-FILTER]\n", stderr);
  return EXIT_FAILURE;
}
