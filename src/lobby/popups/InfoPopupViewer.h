#pragma once

#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/localization/ZELKLocalizer.h"
#include "game/common/Enums.h"

namespace glimmora {

struct Collectible;

// What the info popups of cats and items both show: the level, the copies, the values and the buttons.
class InfoPopupViewer : public Component {
 public:
  Ref<ui::Image> Progress;
  Ref<ui::Label> Level, Label_Stack, Price;
  Node ProgressDisplay, Arrow;
  Node LevelUpButton, MaxLevelFakeButton, UseButton, SelectedButton;
  // Stands in for the level and the buttons of what the player has not found.
  Node UnknownNote;
  Ref<ui::Grayscale> LevelUpButtonGrayscaler;
  // The plates behind the values, which light up when the next level can be had.
  std::vector<Ref<ui::Image>> ValueSlots;
  Color ActiveColor = Color::White, DeactiveColor = Color::White;
  Color CurrentValueColor{1, 0.92f, 0.016f, 1}, NextValueColor{0, 1, 0, 1};

  void Show(const Collectible& item);
  // The value at the item's level and, if it has the copies for it, at the next.
  void UpdateValueSlot(ui::Label& label, const Collectible& item,
                       const std::function<std::string(int level)>& valueAt) const;

 private:
  void SetState(bool known, bool levelupable, bool isSelected, bool isMaxLevel);
  void SetAsUpgradableView(bool levelupable);
  void UpdateProgress(float progress, const std::string& stack, bool activeArrow);
  // A blank next value leaves the current one alone.
  void UpdateValueSlot(ui::Label& label, const std::string& current, const std::string& next) const;
  std::string RecolorValueString(const std::string& current) const;
  std::string RecolorValueString(const std::string& current, const std::string& next) const;
};

class CatInfoPopupViewer : public InfoPopupViewer {
 public:
  Ref<ui::Image> Cat, CatBorder, TierSlot;
  Ref<ZELKLocalizer> TierLabel;
  Ref<ui::Image> TypeIcon;
  Ref<ZELKLocalizer> CatName;
  Ref<ui::Label> Label_ATK, Label_SP, Label_Critical, Label_CriticalRate;
  Ref<ZELKLocalizer> Label_SkillName, Label_SkillDescription;
  Ref<ui::Image> SkillIcon;
  std::map<ESkill, Sprite> SkillIcons;
  Node Window;
  float OriginHeight = 1840, ExpandHeight = 1960;

  void UpdateCatSprite(Sprite cat, Sprite catBorder);
  void UpdateCatInfo(Sprite typeIcon, Color tierSlotColor, Color tierTextColor, const std::string& tierNameKey,
                     const std::string& catNameKey);
  // Only a cat of several skills would need the taller window.
  void UpdateSetWindowSize(bool expand) { Window->SizeDelta.y = expand ? ExpandHeight : OriginHeight; }
  void UpdateSkillDescription(const std::string& skillNameKey, const std::string& skillDescriptionKey,
                              const std::string& countString, const std::string& percentString);
};

class EquipmentInfoPopupViewer : public InfoPopupViewer {
 public:
  Ref<ui::Image> EquipmentIcon, EquipmentBack;
  Ref<ZELKLocalizer> EquipmentName;
  Ref<ui::Label> Label_Effect;
  Ref<ZELKLocalizer> Label_EffectDescription;

  void UpdateSprite(Sprite icon, Sprite back);
  void UpdateInfo(const std::string& equipmentNameKey) { EquipmentName->SetKey(equipmentNameKey); }
  void UpdateEffectInfo(const std::string& effectDescriptionKey, const std::string& valueString);
};

}  // namespace glimmora
