#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "framework/core/ReusableObject.h"

namespace glimmora {

// A token that carries a share of a reward to its counter. The player owns the reward before it flies.
class FlyingCurrency : public Component {
 public:
  struct MinMaxValue {
    float Min = 0, Max = 0;

    float Draw() const;
  };

  // In world units.
  MinMaxValue ScatterDistance{4, 6};
  MinMaxValue ScatterDuration{0.7f, 0.9f}, ScatterScale{1.5f, 2}, SnapDuration{0.4f, 0.6f};
  AnimationCurve ScatterCurve = AnimationCurve::EaseOut();
  AnimationCurve SnapCurve{{0, 0, 0, 0}, {1, 1, 2, 0}};

  int Amount = 0;
  bool First = false, Last = false;

  void SetupOrder(bool isFirst, bool isLast);
  // Calls for a counter. A token that none takes is put away.
  void Run();
  void SnapTo(Node destination);

 protected:
  virtual void OnEnabled() {}
  virtual void OnAnimationEnd() {}

 private:
  Routine ProcessAnimation(Node destination);

  RoutineHandle flight;
};

// Gives each kind of token a pool and events of its own.
template <class Token>
class PooledFlyingCurrency : public FlyingCurrency {
 public:
  static inline ReusableObject<Token> Pool;
  static inline Event<Token&> OnReady;
  // The amount, and whether the token is the first and the last of its reward.
  static inline Event<int, bool, bool> OnArrived;

 private:
  void OnEnabled() override { OnReady(static_cast<Token&>(*this)); }
  void OnAnimationEnd() override { OnArrived(Amount, First, Last); }
  void OnDisable() override { Pool.Push(static_cast<Token*>(this)); }
};

class FlyingStar : public PooledFlyingCurrency<FlyingStar> {};
class FlyingRuby : public PooledFlyingCurrency<FlyingRuby> {};

}  // namespace glimmora
