#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/localization/ZELKLocalizer.h"
#include "game/common/Payment.h"

namespace glimmora {

class DailyShopSlotViewer : public Component {
 public:
  // Greyed with all that is on it while the slot is sold out.
  Node Frame;
  Node SoldOutMark;
  Ref<ui::Image> Merchandise;
  Ref<ZELKLocalizer> Name;
  Ref<ui::Label> Amount;

  void Show(Sprite picture, Vec2 size, const std::string& nameKey, int amount);
  void SetAvailable(bool available);
};

class DailyShopItemViewer : public DailyShopSlotViewer {
 public:
  // Tells a cat's tier.
  Ref<ui::Image> BackLight;
  Ref<ui::Label> Price;
};

using DailyShopFreeItemViewer = DailyShopSlotViewer;

// A slot that sells copies of a cat or an item for stars.
class DailyShopItemController : public Component {
 public:
  Ref<DailyShopItemViewer> Viewer;
  Ref<ui::Button> BuyButton;
  // Its place in the stock.
  int TempIndex = 0;

  void UpdateSlot(ECat cat, int amount);
  void UpdateSlot(EEquipment equipment, int amount);
  void SetAvailable(bool available);
  void UpdateStock();
  void OnClickBuyButton();

 private:
  void Wake() override;
  void Offer(int amount, Payment unitPrice, ETier light);

  // The offer on show: "C" for the cat, "E" for the equipment item.
  std::string what;
  ECat tempCat{};
  EEquipment tempEq{};
  int tempAmount = 0, tempPrice = 0;
};

class DailyShopFreeItemController : public Component {
 public:
  Ref<DailyShopFreeItemViewer> Viewer;
  Ref<ui::Button> FreeButton;

  void UpdateSlot(ECurrency currency, int amount);
  void SetAvailable(bool available);
  void OnClick();

 private:
  void Wake() override;
};

}  // namespace glimmora
