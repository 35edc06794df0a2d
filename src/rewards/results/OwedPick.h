#pragma once

#include <optional>

#include "rewards/results/ClearPageManager.h"

namespace glimmora {

// The three cards of a won stage whose pick has not been made, stored with the win so that a run that ends before
// the pick deals no new ones: the next start opens the same pick again.
struct OwedPick {
  ClearPageManager::EClearPageState Kind = ClearPageManager::EClearPageState::NormalStage;
  std::vector<RewardContent> Cards;
};

void StoreOwedPick(const OwedPick& pick);
bool IsPickOwed();
// Empty when none is stored, or when what is stored cannot be read: that is kept aside and dropped.
std::optional<OwedPick> LoadOwedPick();
// In the frame that credits the pick.
void ForgetOwedPick();

}  // namespace glimmora
