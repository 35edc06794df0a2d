#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/ui/ZELKPopupBase.h"
#include "game/common/Payment.h"

namespace glimmora {

// Sells one thing for stars or rubies. A showing buys at most once, at the price that it was opened with.
class BuyPopup : public ZELKPopupBase {
 public:
  Ref<ui::Label> Price;
  Ref<ui::Button> BuyButton, CloseButton;

  // A purchase has a sound of its own, so `Close` decides what is heard.
  BuyPopup() { DefaultPopupOutAudio = false; }

  void OnClickBuyButton();
  void Close() override;

 protected:
  // Shows the offer and keeps it, with its price, for `Deliver`. With nothing to sell, it closes the popup.
  virtual bool ShowOffer() = 0;
  // The price of the offer on show, as each popup keeps it.
  virtual Payment Cost() const = 0;
  // The price has been paid; the progress is saved afterwards.
  virtual void Deliver() = 0;

 private:
  void Setup() final;
  void OnPopupInEnd() final;

  bool offered = false;
  bool flagPurchased = false;
};

}  // namespace glimmora
