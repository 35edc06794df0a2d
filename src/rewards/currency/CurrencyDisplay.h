#pragma once

#include "engine/ui/Label.h"

namespace glimmora {

class FlyingCurrency;
class FlyingStar;
class FlyingRuby;

// A currency's counter. It lags behind what the player owns while tokens are on their way, and is never ahead of it.
class CurrencyDisplay : public Component {
 public:
  Ref<ui::Label> Digit;
  // Where tokens land.
  Node Icon;
  Vec3 MaxIconScale{1.25f, 1.25f, 1};
  int Show = 0;

  void Initialize();
  // Jumps to what the player owns.
  void DirectUpdate();
  void UpdateDisplay();
  void ForceSetValue(int value) { Show = value; }

 protected:
  virtual int Owned() const = 0;

  // Hears the load, the redraw of the counter's currency and the changes that call for a direct update.
  void Listen(Event<>& redraw, std::initializer_list<Event<>*> changes);
  // What the twins do with a token of their own currency.
  void Snap(FlyingCurrency& token);
  void CountUp(int amount, bool isFirst);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  Routine ScaleUp();
  void SetScale(Vec3 scale);

  bool initialized = false;
  // Those sent since the counter was last at rest, and how many of them are still to land.
  std::vector<Node> tokens;
  int awaited = 0;
  RoutineHandle pulse;
};

class StarCurrencyDisplay : public CurrencyDisplay {
 public:
  static inline Event<> OnUpdateDisplay;

  void SnapStar(FlyingStar& star);
  void OnFlyingStarArrived(int star, bool isFirst, bool isLast);

 private:
  void Wake() override;
  int Owned() const override;
};

class RubyCurrencyDisplay : public CurrencyDisplay {
 public:
  static inline Event<> OnUpdateDisplay;

  void SnapRuby(FlyingRuby& ruby);
  void OnFlyingRubyArrived(int ruby, bool isFirst, bool isLast);

 private:
  void Wake() override;
  int Owned() const override;
};

}  // namespace glimmora
