/*
 * Each buy button notes its target on BlackBoard before it opens the popup, as the popup's name
 * alone does not tell what was chosen.
 */
#include "rewards/shop/ShopButtons.h"

#include "framework/ui/UIEvent.h"
#include "game/common/BlackBoard.h"

namespace glimmora {

// Buy is virtual, so this one binding serves every kind of buy button.
void ShopBuyButton::Wake() { Ref(Object().Get<ui::Button>())->OnClick.Add(this, &ShopBuyButton::Buy); }

void ChestBuyButton::Buy() {
  BlackBoard::BuyTargetChest = TargetChest;
  UIEvent::OpenPopup("BUYCHEST");
}

void StarBuyButton::Buy() {
  BlackBoard::BuyStarAmount = MerchandiseKey;
  UIEvent::OpenPopup("BUYSTAR");
}

void ChestInfoButton::Wake() { Ref(Object().Get<ui::Button>())->OnClick.Add(this, OpenInfoBoardPopup); }

void ChestInfoButton::OpenInfoBoardPopup() { UIEvent::OpenPopup("CHESTINFO"); }

}  // namespace glimmora
