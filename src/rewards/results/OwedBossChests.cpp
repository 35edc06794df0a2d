#include "rewards/results/OwedBossChests.h"

#include <algorithm>
#include <sstream>

#include "engine/services/Store.h"
#include "framework/ui/UIEvent.h"
#include "game/common/BlackBoard.h"
#include "game/data/DataManager.h"
#include "game/progress/DebtKeys.h"
#include "game/progress/PlayerManager.h"
#include "rewards/chests/GachaPageManager.h"
#include "rewards/results/ClearPageManager.h"

namespace glimmora {
namespace {

constexpr const char* OwedKey = DebtKeys::BossChests;
// 0 where a debt was stored without them.
constexpr const char* RoyalKeysKey = DebtKeys::RoyalChestKeys;

void StoreOwed(const std::vector<EChest>& chests) {
  std::string names;
  for (const EChest chest : chests) names += (names.empty() ? "" : " ") + ToString(chest);
  Store::Get().SetString(OwedKey, names);
}

bool IsOwed(EChest chest) {
  const std::vector<EChest> owed = OwedBossChests();
  return std::ranges::find(owed, chest) != owed.end();
}

// Those held when it was owed; of a debt stored without them, the chest's need. Opened when none was owed, it takes
// them all.
int KeysThatFilledTheRoyalChest() {
  if (!IsOwed(EChest::Royal)) return PlayerManager::RoyalKey;
  const int stored = Store::Get().GetInt(RoyalKeysKey);
  return stored > 0 ? stored : KeysForRoyalChest();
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
  owed.push_back(chest);
  StoreOwed(owed);
}

void OweRoyalChestIfFilled() {
  if (PlayerManager::RoyalKey < KeysForRoyalChest() || IsOwed(EChest::Royal)) return;
  OweBossChest(EChest::Royal);
  Store::Get().SetInt(RoyalKeysKey, PlayerManager::RoyalKey);
}

int KeysForRoyalChest() { return DataManager::Balance().GetKeyNeedsToOpenRoyalChest(PlayerManager::RoyalOpenCount); }

void ForgetOwedBossChests() {
  StoreOwed({});
  Store::Get().SetInt(RoyalKeysKey, 0);
}

// The debt, and a royal chest's keys, go in the frame in which the chest page gives the gifts, so the store holds
// either the one or the other.
void OpenOwedBossChest(EChest chest, std::function<void()> then) {
  if (chest == EChest::Royal) {
    ClearPageManager::ResetRoyalKeyAndAddOpenCount(KeysThatFilledTheRoyalChest());
    Store::Get().SetInt(RoyalKeysKey, 0);
  }
  std::vector<EChest> owed = OwedBossChests();
  if (const auto paid = std::ranges::find(owed, chest); paid != owed.end()) owed.erase(paid);
  StoreOwed(owed);
  BlackBoard::ChestToOpen = chest;
  GachaPageManager::OnGachaResultConfirmed.Add(std::move(then));
  UIEvent::OpenPage("GACHA");
}

}  // namespace glimmora
