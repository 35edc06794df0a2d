#pragma once

#include "engine/services/Audio.h"
#include "engine/ui/Button.h"
#include "game/common/GlimmoraEvent.h"
#include "lobby/deck/Collectible.h"
#include "lobby/deck/DeckSlotViewer.h"

namespace glimmora {

// One cat or item of the collection. A tap expands it to show its buttons.
class DeckSlotController : public Component {
 public:
  Ref<ui::Button> SlotButton, InfoButton, LevelUpButton, UseButton;
  Ref<DeckSlotViewer> Viewer;
  AudioClip ExpandSoundClip;

  virtual Collectible Read() const = 0;
  // The use button of the info popup.
  virtual void OnClickUseByPopup() { Use(); }

  void UpdateSlot() { Viewer->Show(Read()); }
  void HideNew() { Viewer->NewBadge->SetActive(false); }
  void Expand();
  void Shrink(bool instantly);

 protected:
  void Bind(Event<>& redrawEvent);

  virtual void OnClickSlot() = 0;
  virtual void ShowInfo() = 0;
  virtual void Use() = 0;

 private:
  void Start() override { Shrink(true); }
  // Or a slot that is hidden while it closes would stay half open.
  void OnDisable() override;
  void BindWhileExpanded(ui::Button& button, void (DeckSlotController::*action)());

  // False from the moment that it starts to close, although its buttons can still be seen.
  bool expanded = false;
};

class DeckCatSlotController : public DeckSlotController {
 public:
  static inline GlimmoraEvent::CatEvent OnClickDeckCatSlot, OnClickUseButton;
  static inline Event<> OnClickInfoPopupButton;

  ECat TargetCat{};

  Collectible Read() const override { return Collectible::Of(TargetCat); }
  void OnClickUseByPopup() override;

 private:
  void Wake() override;
  void OnClickSlot() override { OnClickDeckCatSlot(TargetCat); }
  void ShowInfo() override { OnClickInfoPopupButton(); }
  void Use() override { OnClickUseButton(TargetCat); }
};

class DeckEquipmentSlotController : public DeckSlotController {
 public:
  static inline GlimmoraEvent::EquipmentEvent OnClickEquipmentSlot, OnClickUseEquipmentButton;
  static inline Event<> OnClickEquipmentInfoButton;

  EEquipment TargetEquipment{};

  Collectible Read() const override { return Collectible::Of(TargetEquipment); }

 private:
  void Wake() override;
  void OnClickSlot() override { OnClickEquipmentSlot(TargetEquipment); }
  void ShowInfo() override { OnClickEquipmentInfoButton(); }
  void Use() override { OnClickUseEquipmentButton(TargetEquipment); }
};

}  // namespace glimmora
