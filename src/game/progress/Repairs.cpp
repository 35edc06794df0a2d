/*
 * Tallies mended faults by kind in a list searched from the front, so the text names the kinds in
 * the order in which they were first met.
 */
#include "game/progress/Repairs.h"

#include <algorithm>

namespace glimmora {

void Repairs::Count(const std::string& what, int count) {
  if (count == 0) return;
  const auto kind = std::ranges::find(counts, what, &std::pair<std::string, int>::first);
  if (kind == counts.end()) {
    counts.emplace_back(what, count);
  } else {
    kind->second += count;
  }
}

std::string Repairs::Text() const {
  std::string text;
  for (const auto& [what, count] : counts) text += (text.empty() ? "" : ", ") + what + ": " + std::to_string(count);
  return text;
}

}  // namespace glimmora
