#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/localization/ZELKLocalizer.h"

namespace glimmora {

// Shows one gift of a chest. The card and the summary's slot name their light and their name each in their own way.
class GiftView : public Component {
 public:
  Ref<ui::Image> Cat, Equipment, Currency;
  Ref<ui::Label> Counter;
  Node New;

  Node TierTag;
  Ref<ui::Image> TierTagFrame;
  Ref<ZELKLocalizer> TierName;
  Ref<ui::Label> TierNameLabel;

  void SetupEquipment(Sprite sprite, const std::string& nameKey) { Present(Equipment, sprite, nameKey); }
  void SetupCurrency(Sprite sprite, const std::string& nameKey);
  void SetCount(int count);
  void SetAsNew(bool isNew) { New->SetActive(isNew); }

 protected:
  // The tier's light behind a cat, and the gift's name.
  virtual Ref<ui::Image> TierLight() const = 0;
  virtual Ref<ZELKLocalizer> GiftName() const = 0;

  void PresentCat(Sprite sprite, const std::string& nameKey, const std::string& tierKey, Color textColor,
                  Color frameColor);
  void SetTierLightSprite(Sprite light);
  // The name and the count, and for a cat its tier and light.
  void ShowDetails(bool shown);

 private:
  void Present(Ref<ui::Image> picture, Sprite sprite, const std::string& nameKey);
};

// One place of the summary's grid.
class GachaResultMiniSlot : public GiftView {
 public:
  Ref<ui::Image> Back;
  Ref<ZELKLocalizer> NameLabel;

  void SetupCat(Sprite sprite, const std::string& nameKey, const std::string& tierNameKey, Color tierTextColor,
                Color tierMainColor) {
    PresentCat(sprite, nameKey, tierNameKey, tierTextColor, tierMainColor);
  }
  void SetupBackLight(Sprite sprite) { SetTierLightSprite(sprite); }

 private:
  Ref<ui::Image> TierLight() const override { return Back; }
  Ref<ZELKLocalizer> GiftName() const override { return NameLabel; }
};

}  // namespace glimmora
