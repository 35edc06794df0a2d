#pragma once

#include "engine/ui/Button.h"
#include "game/common/Enums.h"
#include "rewards/shop/PurchaseService.h"

namespace glimmora {

// Answers the button on its own object.
class ShopBuyButton : public Component {
 public:
  virtual void Buy() = 0;

 private:
  void Wake() final;
};

class ChestBuyButton : public ShopBuyButton {
 public:
  EChest TargetChest{};

  void Buy() override;
};

class StarBuyButton : public ShopBuyButton {
 public:
  // The star pack's name.
  std::string MerchandiseKey;

  void Buy() override;
};

class ProductBuyButton : public ShopBuyButton {
 public:
  Ref<PurchaseService> Purchases;
  std::string ProductId;

  void Buy() override { Purchases->Purchase(ProductId); }
};

// Answers the button on its own object.
class ChestInfoButton : public Component {
 public:
  static void OpenInfoBoardPopup();

 private:
  void Wake() override;
};

class ChestShopController : public Component {
 public:
  Ref<ui::Button> InfoButton;

 private:
  void Wake() override { InfoButton->OnClick.Add(this, ChestInfoButton::OpenInfoBoardPopup); }
};

}  // namespace glimmora
