/*
 * Runs every scenario whose name contains the filter as a job of its own and writes its pictures
 * into the given folder. main checks the words and ShootAll makes the jobs, each with its own
 * Studio so that scenarios share none. The exit code is a failure when no name matches or when a
 * job brings no reply.
 */
#include <cstdio>
#include <string_view>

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
    // An empty filter is found at the start of every name, so leaving it out selects all
    // scenarios.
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
  const std::vector<std::string_view> words(arguments + 1, arguments + count);
  constexpr const char* usage =
      "Usage: screenshots DIR [NAME-FILTER]\n"
      "Writes DIR/NAME.png for the pictures of every scenario whose name holds the filter.\n";
  if (std::ranges::any_of(words, [](std::string_view word) { return word == "--help" || word == "-h"; })) {
    std::fputs(usage, stdout);
    return EXIT_SUCCESS;
  }
  const bool anOption = std::ranges::any_of(words, [](std::string_view word) { return word.starts_with('-'); });
  if (!anOption && (count == 2 || count == 3)) {
    return glimmora::ShootAll(arguments[1], count == 3 ? arguments[2] : "");
  }
  std::fputs(usage, stderr);
  return EXIT_FAILURE;
}
