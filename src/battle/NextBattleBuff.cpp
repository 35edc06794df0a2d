/*
 * Keeps a granted buff in memory and in the store and gives it out once: the copy in memory comes
 * first, and the stored one serves a new run.
 */
#include "battle/NextBattleBuff.h"

#include "engine/services/Store.h"
#include "game/common/BlackBoard.h"
#include "game/data/DataManager.h"
#include "game/progress/DebtKeys.h"

namespace glimmora {
namespace {

constexpr const char* StoredKey = DebtKeys::NextBattleBuff;

// 30 percent gives 1.3.
float FactorOf(int percent) { return static_cast<float>(percent) / 100 + 1; }

}  // namespace

void GrantNextBattleBuff(int percent) {
  BlackBoard::IsBuffed = true;
  BlackBoard::BuffValue = FactorOf(percent);
  Store::Get().SetInt(StoredKey, percent);
  Store::Get().Flush();
}

std::optional<float> TakeNextBattleBuff() {
  const int stored = Store::Get().GetInt(StoredKey);
  // Both copies are cleared whichever is used, so the other cannot buff a later battle as well.
  if (stored != 0) Store::Get().SetInt(StoredKey, 0);
  const bool isBuffed = std::exchange(BlackBoard::IsBuffed, false);
  const float buff = std::exchange(BlackBoard::BuffValue, 1);
  if (isBuffed) return buff;
  // Outside the table's range it is not one that the failed page gives.
  const BalanceDataLibrary& balance = DataManager::Balance();
  if (stored >= balance.MinBuffPercent && stored <= balance.MaxBuffPercent) return FactorOf(stored);
  return std::nullopt;
}

}  // namespace glimmora
