#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "Figures.h"

namespace {

using namespace glimmora::figures;

constexpr std::pair<const char*, double (*)()> Figures[] = {
    {"frame_cpu_p99_ms", FrameCpuP99Ms}, {"frame_batches_max", FrameBatchesMax}, {"frame_vs_floor", FrameVsFloor},
    {"start_s", StartSeconds},           {"rss_over_empty_mb", RssOverEmptyMb},  {"rss_growth_mb", RssGrowthMb},
    {"headless_speed", HeadlessSpeed}};

}  // namespace

// Measures the figure of the given name; without one, lists the names.
int main(int count, char** arguments) try {
  for (const auto& [name, measure] : Figures) {
    if (count == 1) {
      std::puts(name);
    } else if (std::string_view(name) == arguments[1]) {
      std::printf("%s %g\n", name, std::round(100 * measure()) / 100);
      return EXIT_SUCCESS;
    }
  }
  if (count > 1) throw std::invalid_argument("no such figure");
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s: %s\n", arguments[1], error.what());
  return EXIT_FAILURE;
}
