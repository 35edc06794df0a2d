#include "rewards/shop/ShopChests.h"

#include <algorithm>

#include "engine/services/Store.h"
#include "framework/ui/UIEvent.h"
#include "game/common/BlackBoard.h"
#include "game/progress/DebtKeys.h"
#include "rewards/chests/GachaPageManager.h"

namespace glimmora {
namespace {

// Each is stored as a count under its key.
struct Debt {
  const char* Key;
  EChest Chest;
};

// In the order in which they are opened.
constexpr Debt PackageChests{DebtKeys::PackageChests, EChest::Legend}, FreeChests{DebtKeys::FreeChests, EChest::Normal};
constexpr Debt Debts[] = {PackageChests, FreeChests};

// Play never leaves a debt below none.
int CountOf(const Debt& debt) { return std::max(Store::Get().GetInt(debt.Key), 0); }

void Add(const Debt& debt, int count) {
  if (count != 0) Store::Get().SetInt(debt.Key, CountOf(debt) + count);
}

const Debt* NextDebt() {
  const auto* debt = std::ranges::find_if(Debts, [](const Debt& debt) { return CountOf(debt) > 0; });
  return debt == std::end(Debts) ? nullptr : debt;
}

}  // namespace

int OwedChests() { return CountOf(PackageChests); }
void AddOwedChests(int count) { Add(PackageChests, count); }
void OweFreeChest() { Add(FreeChests, 1); }

void ForgetOwedShopChests() {
  for (const Debt& debt : Debts) Store::Get().SetInt(debt.Key, 0);
}

void OpenShopChest(EChest chest, std::function<void()> onReturn) {
  BlackBoard::ChestToOpen = chest;
  GachaPageManager::OnGachaResultConfirmed.Clear();
  GachaPageManager::OnGachaResultConfirmed.Add([onReturn] {
    if (NextDebt()) return OpenOwedChest(onReturn);
    UIEvent::OpenPage("SHOP");
    onReturn();
  });
  UIEvent::OpenPage("GACHA");
}

// The debt goes in the frame in which the gifts come, so the store holds either the one or the other.
void OpenOwedChest(std::function<void()> onReturn) {
  const Debt* debt = NextDebt();
  if (!debt) return;
  Add(*debt, -1);
  OpenShopChest(debt->Chest, std::move(onReturn));
}

}  // namespace glimmora
