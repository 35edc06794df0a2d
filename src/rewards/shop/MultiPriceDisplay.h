#pragma once

#include "engine/ui/Label.h"

namespace glimmora {

// A product's price, in won for Korean and in dollars for any other language. Either label may be left out.
class MultiPriceDisplay : public Component {
 public:
  Ref<ui::Label> OriginPriceLabel, SalePriceLabel;
  int WonOriginPrice = 0, WonSalePrice = 0;
  float DollarOriginPrice = 0, DollarSalePrice = 0;

  void UpdateLabels();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace glimmora
