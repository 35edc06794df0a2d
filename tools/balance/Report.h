#pragma once

#include "Run.h"

namespace glimmora {

// A run for each seed.
using Runs = std::vector<Run>;

struct Results {
  Runs Starter, Novice, LightAndDark, CareerWithoutAds, CareerWithAds, NoviceCareerWithAds;
};

// Prints a line for each figure, and returns whether all met their targets.
bool Report(const Results& results, int lastUnlockStage);

}  // namespace glimmora
