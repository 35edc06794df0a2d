#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/localization/ZELKLocalizer.h"

namespace glimmora {

// Shows one gift of a chest.
class GiftView : public Component {
 public:
  Ref<ui::Image> Cat, Equipment, Currency, BackLight;
  Ref<ui::Label> Counter;
  Ref<ZELKLocalizer> RewardName;
  Node New;

  Node TierTag;
  Ref<ui::Image> TierTagFrame;
  Ref<ZELKLocalizer> TierName;
  Ref<ui::Label> TierNameLabel;

  void SetupCat(Sprite sprite, const std::string& nameKey, const std::string& tierKey, Color tierTextColor,
                Color tierFrameColor);
  void SetupEquipment(Sprite sprite, const std::string& nameKey) { Present(Equipment, sprite, nameKey); }
  void SetupCurrency(Sprite sprite, const std::string& nameKey);
  void SetBackLightSprite(Sprite backLight);
  void SetCount(int count);
  void SetAsNew(bool isNew) { New->SetActive(isNew); }

 protected:
  // The name and the count, and for a cat its tier and light.
  void ShowDetails(bool shown);

 private:
  void Present(Ref<ui::Image> picture, Sprite sprite, const std::string& nameKey);
};

// One place of the summary's grid.
class GachaResultMiniSlot : public GiftView {};

}  // namespace glimmora
