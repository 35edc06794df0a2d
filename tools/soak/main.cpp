/*
 * Plays many seeds side by side, adds up what they reached and names those that failed. ReadPlan
 * turns the words into a Plan, and SoakAll makes one job of each seed. A job answers with text, so
 * Play writes its tally as lines and AddReply reads them back into the total.
 */
#include <cstdio>
#include <sstream>
#include <thread>

#include "Soak.h"
#include "support/Jobs.h"

namespace glimmora {
namespace {

struct Plan {
  // hardware_concurrency may return 0 when the number is unknown, hence the lower bound of one.
  size_t MostAtOnce = std::max(1u, std::thread::hardware_concurrency());
  // Of each seed. A longer run begins like a shorter one.
  int64_t Frames = 25'000;
  std::vector<uint64_t> Seeds;
};

void AddSeeds(std::vector<uint64_t>& seeds, const std::string& range) {
  const size_t dash = range.find('-');
  // stoull stops at the dash, so "3-5" gives 3 and 5, while "7" alone gives 7 twice. A range that
  // runs backwards adds nothing.
  const uint64_t first = std::stoull(range), last = dash == range.npos ? first : std::stoull(range.substr(dash + 1));
  for (uint64_t seed = first; seed <= last; ++seed) seeds.push_back(seed);
}

// Throws std::logic_error on words that it cannot read.
Plan ReadPlan(const std::vector<std::string>& words) {
  Plan plan;
  for (size_t i = 0; i < words.size(); ++i) {
    if (words[i] == "-j") {
      // A missing number makes at() throw std::out_of_range, which is a logic_error and so leads
      // to the usage text. A count of 0 becomes 1.
      plan.MostAtOnce = std::max(1, std::stoi(words.at(++i)));
    } else if (words[i] == "--frames") {
      plan.Frames = std::stoll(words.at(++i));
    } else {
      AddSeeds(plan.Seeds, words[i]);
    }
  }
  if (plan.Seeds.empty()) AddSeeds(plan.Seeds, "1-32");
  return plan;
}

// Replies with a line for each thing reached: its count, then its name.
std::string Play(uint64_t seed, int64_t frames) {
  // Stands outside the try block, so that the handler can still ask it for its whereabouts.
  Soak soak(seed);
  try {
    soak.Run(frames);
  } catch (const std::exception& failure) {
    throw RigFailure(failure.what() + (" (" + soak.Whereabouts() + ")"));
  }
  std::ostringstream reply;
  for (const auto& [name, count] : soak.Reached()) reply << count << ' ' << name << '\n';
  return reply.str();
}

void AddReply(Tally& total, const std::string& reply) {
  std::istringstream lines(reply);
  std::string name;
  // Names may hold spaces, so the rest of the line is taken: "12 page MAIN" adds 12 to "page
  // MAIN". An empty reply ends the loop at once.
  for (int64_t count; std::getline(lines >> count >> std::ws, name);) total[name] += count;
}

int SoakAll(const Plan& plan) {
  std::vector<Job> jobs;
  for (uint64_t seed : plan.Seeds)
    jobs.push_back({"seed " + std::to_string(seed), [seed, &plan] { return Play(seed, plan.Frames); }});
  const auto start = std::chrono::steady_clock::now();
  const auto replies = RunJobs(jobs, plan.MostAtOnce);
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;

  Tally total;
  std::string failed;
  // Jobs were added in the order of the seeds, so reply i belongs to seed i. A failed seed adds
  // nothing to the total, not even its frames.
  for (size_t i = 0; i < replies.size(); ++i) {
    AddReply(total, replies[i].value_or(""));
    if (!replies[i]) failed += " " + std::to_string(plan.Seeds[i]);
  }
  const int64_t frames = total["frames"];
  // Taken out so that the frames appear only in the summary line.
  total.erase("frames");
  for (const auto& [name, count] : total) std::printf("%9ld %s\n", count, name.c_str());
  std::printf("%ld clean frames, %.0f a second\n", frames, static_cast<double>(frames) / spent.count());
  if (!failed.empty()) std::printf("FAILED seeds:%s\n", failed.c_str());
  return failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace glimmora

int main(int count, char** arguments) {
  try {
    return glimmora::SoakAll(glimmora::ReadPlan({arguments + 1, arguments + count}));
  } catch (const std::logic_error&) {
    std::fputs("Usage: soak [-j JOBS] [--frames N] [SEED | FIRST-LAST]...\n", stderr);
    return EXIT_FAILURE;
  }
}
