#pragma once

#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/localization/ZELKLocalizer.h"
#include "game/common/Enums.h"

namespace glimmora {

struct Collectible;

// What the info popups of cats and items both show.
class InfoPopupViewer : public Component {
 public:
  Ref<ui::Image> Portrait, Back, Progress;
  Ref<ZELKLocalizer> Name;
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
  void SetState(const Collectible& item);
  void SetAsUpgradableView(bool levelupable);
  void UpdateProgress(const Collectible& item);
};

class CatInfoPopupViewer : public InfoPopupViewer {
 public:
  Ref<ui::Image> TierSlot, TypeIcon, SkillIcon;
  Ref<ZELKLocalizer> TierLabel, Label_SkillName, Label_SkillDescription;
  Ref<ui::Label> Label_ATK, Label_SP, Label_Critical, Label_CriticalRate;
  std::map<ESkill, Sprite> SkillIcons;
};

class EquipmentInfoPopupViewer : public InfoPopupViewer {
 public:
  Ref<ui::Label> Label_Effect;
  Ref<ZELKLocalizer> Label_EffectDescription;
};

}  // namespace glimmora
