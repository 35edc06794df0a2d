/*
 * Turns a reward into a burst of pooled tokens that start at one world point, with amounts that
 * add up to the reward.
 */
#include "rewards/currency/CurrencyUISnapManager.h"

#include "rewards/currency/FlyingCurrency.h"

namespace glimmora {

void CurrencyUISnapManager::Create(Payment reward, Vec2 spawnScreenPosition) {
  const Vec3 position = FrontCamera->ScreenToWorld(spawnScreenPosition);
  const int count = std::min(reward.Amount, reward.Currency == ECurrency::Star ? StarMaxCount : RubyMaxCount);
  for (int i = 0; i < count; ++i) {
    const bool isLast = i == count - 1;
    FlyingCurrency& token = TakeToken(reward.Currency);
    token.Object().SetPosition(position);
    // The last token carries the remainder: 65 stars over 30 tokens make 29 of 2 and one of 7. A
    // zero amount skips the loop, so the count is not zero here.
    token.Amount = reward.Amount / count + (isLast ? reward.Amount % count : 0);
    token.SetupOrder(i == 0, isLast);
    token.Run();
  }
}

FlyingCurrency& CurrencyUISnapManager::TakeToken(ECurrency currency) {
  if (currency == ECurrency::Star) return FlyingStar::Pool.Get(Star, Parent);
  return FlyingRuby::Pool.Get(Ruby, Parent);
}

}  // namespace glimmora
