#include "rewards/results/OwedBossChests.h"

#include <algorithm>
#include <sstream>

#include "engine/services/Store.h"
#include "framework/ui/UIEvent.h"
#include "game/common/BlackBoard.h"
#include "rewards/chests/GachaPageManager.h"
#include "rewards/results/ClearPageManager.h"

namespace glimmora {
namespace {

// The chests' names, separated by spaces.
constexpr const char* OwedKey = "OWEDBOSSCHESTS";

void StoreOwed(const std::vector<EChest>& chests) {
  std::string names;
  for (const EChest chest : chests) names += (names.empty() ? "" : " ") + ToString(chest);
  Store::Get().SetString(OwedKey, names);
}

}  // namespace

// A name that no chest has is passed over.
std::vector<EChest> OwedBossChests() {
  std::vector<EChest> chests;
  std::istringstream names(Store::Get().GetString(OwedKey));
  for (std::string name; names >> name;) {
    if (const auto chest = ParseEnum<EChest>(name)) chests.push_back(*chest);
  }
  return chests;
}

void OweBossChest(EChest chest) {
  std::vector<EChest> owed = OwedBossChests();
  if (chest == EChest::Royal && std::ranges::find(owed, chest) != owed.end()) return;
  owed.push_back(chest);
  StoreOwed(owed);
}

void ForgetOwedBossChests() { StoreOwed({}); }

// The debt, and a royal chest's keys, go in the frame in which the chest page gives the gifts, so the store holds
// either the one or the other.
void OpenOwedBossChest(EChest chest, std::function<void()> then) {
  std::vector<EChest> owed = OwedBossChests();
  if (const auto paid = std::ranges::find(owed, chest); paid != owed.end()) owed.erase(paid);
  StoreOwed(owed);
  if (chest == EChest::Royal) ClearPageManager::ResetRoyalKeyAndAddOpenCount();
  BlackBoard::ChestToOpen = chest;
  GachaPageManager::OnGachaResultConfirmed.Add(std::move(then));
  UIEvent::OpenPage("GACHA");
}

}  // namespace glimmora
