#pragma once

#include "engine/services/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/localization/ZELKLocalizer.h"
#include "framework/ui/ZELKPopupBase.h"
#include "game/common/Enums.h"

namespace glimmora {

struct Collectible;

// Celebrates a new level. The confirm button pops up once the portrait has.
class LevelUpPopup : public ZELKPopupBase {
 public:
  Ref<ui::Button> ConfirmButton;
  Node New;
  Ref<ui::Image> Portrait;
  Ref<ui::Label> Level;
  Ref<ZELKLocalizer> NameTag;
  Ref<ZELKTweener> PortraitTweener, ButtonTweener;
  AudioClip LevelUpAudioClip;

 protected:
  void Celebrate(const Collectible& item);

 private:
  void Initialize() override;
  void OnPopupInEnd() override;
  void OnPopupOutStart() override;
  void PopButton() { ButtonTweener->TweenForward(false); }
};

class CatLevelUpPopup : public LevelUpPopup {
 public:
  static inline Event<> OnCloseLevelUpPopup;
  // Set by the opener.
  static inline ECat TargetCat{};

 private:
  void Setup() override;
  void OnPopupOutEnd() override { OnCloseLevelUpPopup(); }
};

class EquipmentLevelUpPopup : public LevelUpPopup {
 public:
  static inline Event<> OnCloseLevelUpPopup;
  // Set by the opener.
  static inline EEquipment TargetEquipment{};

  Ref<ui::Image> EquipmentBack;

 private:
  void Setup() override;
  void OnPopupOutEnd() override { OnCloseLevelUpPopup(); }
};

}  // namespace glimmora
