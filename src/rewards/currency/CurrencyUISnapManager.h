#pragma once

#include "engine/render/Camera.h"
#include "framework/core/ZELKSingleton.h"
#include "game/common/Payment.h"

namespace glimmora {

class FlyingCurrency;

// Splits a reward into tokens that fly to its counter.
class CurrencyUISnapManager : public ZELKSingleton<CurrencyUISnapManager> {
 public:
  Ref<Camera> FrontCamera;
  Node Parent;
  Template Star, Ruby;
  // The most tokens for one reward.
  int StarMaxCount = 30, RubyMaxCount = 20;

  // Only shows the reward: the caller has credited it.
  void Create(Payment reward, Vec2 spawnScreenPosition);

 private:
  void Wake() override { SetAsSingleton(*this, false); }
  FlyingCurrency& TakeToken(ECurrency currency);
};

}  // namespace glimmora
