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

  // With the data read anew.
  virtual Collectible Read() = 0;
  // The use button of the info popup.
  virtual void OnClickUseByPopup() = 0;

  void UpdateSlot() { Viewer->Show(Read()); }
  void HideNew() { Viewer->NewBadge->SetActive(false); }
  void Expand();
  void Shrink(bool instantly);

 protected:
  // With the twin's own methods; the info and level-up buttons share one.
  template <class Twin>
  void Bind(Event<>& redrawEvent, void (Twin::*onClickSlot)(), void (Twin::*onClickInfo)(),
            void (Twin::*onClickUse)()) {
    Twin* twin = static_cast<Twin*>(this);
    BindButtons(redrawEvent, std::bind_front(onClickSlot, twin), std::bind_front(onClickInfo, twin),
                std::bind_front(onClickUse, twin));
  }

 private:
  using Action = std::function<void()>;

  void Start() override { Shrink(true); }
  // Or a slot that is hidden while it closes would stay half open.
  void OnDisable() override;
  void BindButtons(Event<>& redrawEvent, Action onClickSlot, Action onClickInfo, Action onClickUse);
  void BindWhileExpanded(ui::Button& button, Action action);

  // False from the moment that it starts to close, although its buttons can still be seen.
  bool expanded = false;
};

class DeckCatSlotController : public DeckSlotController {
 public:
  static inline GlimmoraEvent::CatEvent OnClickDeckCatSlot, OnClickUseButton;
  static inline Event<> OnClickInfoPopupButton;

  ECat TargetCat{};
  // Both as last read; the table outlives every slot.
  const CatData* GameData = nullptr;
  CatPlayDataRow PlayData;

  Collectible Read() override;
  void OnClickUseByPopup() override;
  void CacheData();

 private:
  void Wake() override;
  void OnClickSlot() { OnClickDeckCatSlot(TargetCat); }
  void ShowInfo() { OnClickInfoPopupButton(); }
  void UseCat() { OnClickUseButton(TargetCat); }
};

class DeckEquipmentSlotController : public DeckSlotController {
 public:
  static inline GlimmoraEvent::EquipmentEvent OnClickEquipmentSlot, OnClickUseEquipmentButton;
  static inline Event<> OnClickEquipmentInfoButton;

  EEquipment TargetEquipment{};
  // Both as last read; the table outlives every slot.
  const EquipmentData* GameData = nullptr;
  EquipmentPlayDataRow PlayData;

  Collectible Read() override;
  void OnClickUseByPopup() override { OnClickUseButton(); }
  void OnClickUseButton() { OnClickUseEquipmentButton(TargetEquipment); }
  void CacheData();

 private:
  void Wake() override;
  void OnClick() { OnClickEquipmentSlot(TargetEquipment); }
  void OnClickInfoButton() { OnClickEquipmentInfoButton(); }
};

}  // namespace glimmora
