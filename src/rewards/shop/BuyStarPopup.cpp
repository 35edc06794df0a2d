#include "rewards/shop/BuyStarPopup.h"

#include "engine/services/Log.h"
#include "game/common/BlackBoard.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"
#include "rewards/common/RewardItem.h"
#include "rewards/currency/CurrencyUISnapManager.h"

namespace glimmora {

std::optional<Payment> BuyStarPopup::ShowOffer() {
  const auto* pack = DataManager::Shop().FixedStarItem.Get(BlackBoard::BuyStarAmount);
  if (!pack) {
    Log::Error("Matching [ " + BlackBoard::BuyStarAmount + " ] ShopItemData not found.");
    Close();
    return {};
  }
  reward = pack->Reward;
  Item->Sprite = pack->ItemSprite;
  Item->SetNativeSize();
  Amount->Text = ToCountString(reward.Amount);
  Label->SetKey(pack->ItemNameKey);
  return Payment{ECurrency::Ruby, pack->Price.Amount};
}

void BuyStarPopup::Deliver() {
  PlayerManager::UpdateStar(reward.Amount);
  OnSpendRuby();
  CurrencyUISnapManager::Instance->Create(reward, ui::ScreenPointOf(Item->Object()));
}

}  // namespace glimmora
