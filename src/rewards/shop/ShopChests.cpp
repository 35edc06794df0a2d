#include "rewards/shop/ShopChests.h"

#include <algorithm>

#include "engine/services/Store.h"
#include "framework/ui/UIEvent.h"
#include "game/common/BlackBoard.h"
#include "rewards/chests/GachaPageManager.h"

namespace glimmora {
namespace {

constexpr const char* OwedKey = "OWEDCHESTS";

}  // namespace

// Play never leaves a debt below none.
int OwedChests() { return std::max(Store::Get().GetInt(OwedKey), 0); }

void AddOwedChests(int count) {
  if (count != 0) Store::Get().SetInt(OwedKey, OwedChests() + count);
}

void OpenShopChest(EChest chest, std::function<void()> onReturn) {
  BlackBoard::ChestToOpen = chest;
  GachaPageManager::OnGachaResultConfirmed.Clear();
  GachaPageManager::OnGachaResultConfirmed.Add([onReturn] {
    if (OwedChests() > 0) return OpenOwedChest(onReturn);
    UIEvent::OpenPage("SHOP");
    onReturn();
  });
  UIEvent::OpenPage("GACHA");
}

// The debt goes in the frame in which the gifts come, so the store holds either the one or the other.
void OpenOwedChest(std::function<void()> onReturn) {
  AddOwedChests(-1);
  OpenShopChest(EChest::Legend, std::move(onReturn));
}

}  // namespace glimmora
