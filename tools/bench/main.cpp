/*
 * Looks up the figure named on the command line, runs its function and prints the result, or lists
 * the names when none is given. It returns after one figure, as a process can play only one game.
 * Failures, an unknown name among them, arrive as exceptions and end in a line on stderr and a
 * failing exit code.
 */
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "Figures.h"

namespace {

using namespace glimmora::figures;

// The pointer type picks the StartSeconds that takes no argument from its two overloads.
constexpr std::pair<const char*, double (*)()> Figures[] = {{"frame_cpu_p99_ms", FrameCpuP99Ms},
                                                            {"frame_batches_max", FrameBatchesMax},
                                                            {"frame_vs_floor", FrameVsFloor},
                                                            {"start_s", StartSeconds},
                                                            {"start_damaged_over_sound", StartDamagedOverSound},
                                                            {"start_malformed_over_sound", StartMalformedOverSound},
                                                            {"rss_over_empty_mb", RssOverEmptyMb},
                                                            {"rss_growth_mb", RssGrowthMb},
                                                            {"headless_speed", HeadlessSpeed}};

}  // namespace

// Measures the figure of the given name; without one, lists the names. `start_s FOLDER` starts on the save there.
int main(int count, char** arguments) try {
  // Prints the bare number, because the figures that compare starts run this program and scan its
  // output for a number first.
  if (count == 3 && std::string_view(arguments[1]) == "start_s") {
    std::printf("%.6f\n", StartSeconds(arguments[2]));
    return EXIT_SUCCESS;
  }
  for (const auto& [name, measure] : Figures) {
    if (count == 1) {
      std::puts(name);
    } else if (std::string_view(name) == arguments[1]) {
      // Two decimals at most: 0.12345 becomes 12 and then 0.12. %g also keeps to six digits, so
      // 12345.68 is printed as 12345.7.
      std::printf("%s %g\n", name, std::round(100 * measure()) / 100);
      return EXIT_SUCCESS;
    }
  }
  // With a name given, the loop ends only if nothing matched.
  if (count > 1) throw std::invalid_argument("no such figure");
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s: %s\n", arguments[1], error.what());
  return EXIT_FAILURE;
}
