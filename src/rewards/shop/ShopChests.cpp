#include "rewards/shop/ShopChests.h"

#include "framework/ui/UIEvent.h"
#include "game/common/BlackBoard.h"
#include "rewards/chests/GachaPageManager.h"

namespace glimmora {

void OpenShopChests(EChest chest, int count, std::function<void()> onReturn) {
  BlackBoard::ChestToOpen = chest;
  GachaPageManager::OnGachaResultConfirmed.Clear();
  GachaPageManager::OnGachaResultConfirmed.Add([=] {
    if (count > 1) return OpenShopChests(chest, count - 1, onReturn);
    UIEvent::OpenPage("SHOP");
    onReturn();
  });
  UIEvent::OpenPage("GACHA");
}

}  // namespace glimmora
