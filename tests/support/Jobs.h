#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace glimmora {

// Work that needs a process of its own, since a process holds one game.
struct Job {
  std::string Name;
  // Returns what it has to tell its parent.
  std::function<std::string()> Work;
};

// Returns the jobs' replies, in their order. One that throws or crashes has none, and is named on the error stream.
// Call it before this process has a rig.
std::vector<std::optional<std::string>> RunJobs(const std::vector<Job>& jobs, size_t mostAtOnce = 4);

}  // namespace glimmora
