/*
 * Declares a shared base for level-up popups and one popup each for cats and equipment. The opener
 * sets the static target, Setup reads it and fills the popup, and a static event tells listeners
 * when the closing has ended.
 */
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

// Celebrates a new level. The confirm button pops up once the picture has.
class LevelUpPopup : public ZELKPopupBase {
 public:
  Ref<ui::Button> ConfirmButton;
  Node New;
  Ref<ui::Label> Level;
  Ref<ZELKLocalizer> NameTag;
  Ref<ZELKTweener> ButtonTweener;
  AudioClip LevelUpAudioClip;

 protected:
  // Belongs in Initialize rather than Setup, since it adds a listener to the tweener and does not
  // start it.
  void PopButtonAfter(ZELKTweener& pictureTweener);
  // The derived class passes its own picture and tweener, so the base needs no knowledge of
  // either.
  void Celebrate(const Collectible& item, ui::Image& picture, ZELKTweener& pictureTweener);

 private:
  void OnPopupInEnd() override;
  void OnPopupOutStart() override;
  void PopButton() { ButtonTweener->TweenForward(false); }
};

class CatLevelUpPopup : public LevelUpPopup {
 public:
  // Each popup class has an event of its own, so closing a cat's popup does not call those who
  // listen for equipment.
  static inline Event<> OnCloseLevelUpPopup;
  // Set by the opener.
  static inline ECat TargetCat{};

  Ref<ui::Image> Cat;
  Ref<ZELKTweener> CatTweener;

 private:
  void Initialize() override { PopButtonAfter(*CatTweener); }
  void Setup() override;
  void OnPopupOutEnd() override { OnCloseLevelUpPopup(); }
};

class EquipmentLevelUpPopup : public LevelUpPopup {
 public:
  static inline Event<> OnCloseLevelUpPopup;
  // Set by the opener.
  static inline EEquipment TargetEquipment{};

  Ref<ui::Image> Equipment, EquipmentBack;
  Ref<ZELKTweener> EquipmentTweener;

 private:
  void Initialize() override { PopButtonAfter(*EquipmentTweener); }
  void Setup() override;
  void OnPopupOutEnd() override { OnCloseLevelUpPopup(); }
};

}  // namespace glimmora
