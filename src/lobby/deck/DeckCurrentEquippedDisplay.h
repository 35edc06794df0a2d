#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/GlimmoraEvent.h"

namespace glimmora {

// The looks of one of the deck's equipment slots.
class DeckCurrentEquipmentSlotViewer : public Component {
 public:
  Ref<ui::Image> Icon, Back;
  Ref<ui::Label> Level, Price;
  // The level stands on the plate, which is hidden with no level.
  Node LevelPlate, PadLock, Plus;

  // No sprite leaves the icon out.
  void UpdateIcon(Sprite sprite);
  void UpdateLevel(const std::string& text);
  void UpdateBack(Sprite sprite);
  // The padlock hides the "+".
  void SetState(bool showPadLock, bool showPlus, const std::string& price);
};

// One of the deck's equipment slots: occupied, empty, the next one for sale, or locked.
class DeckCurrentEquipmentSlotController : public Component {
 public:
  static inline GlimmoraEvent::EquipmentEvent OnClickEquippedEquipmentSlot;
  static inline Event<> OnClickAddEquipmentSlot;

  // What a tap does in the state last shown; none for nothing.
  std::function<void()> OnClickSlot = [] {};
  Ref<ui::Button> Button;
  Ref<DeckCurrentEquipmentSlotViewer> Viewer;
  // The item shown, while the slot is occupied.
  EEquipment CurrentEquipment{};

  void SetAsOccupiedSlot(EEquipment equipment, Sprite icon, int level);
  void SetAsEmptySlot();
  void SetAsPlus(int price);
  void SetAsLocked();

 private:
  void Wake() override;
  void OnClick();
  void OnClickPlus() { OnClickAddEquipmentSlot(); }
  void OnClickEquipment() { OnClickEquippedEquipmentSlot(CurrentEquipment); }
  // An empty card, with no tap.
  void ShowEmpty();
};

// The bar of the equipment slots.
class DeckCurrentEquippedDisplay : public Component {
 public:
  std::vector<Ref<DeckCurrentEquipmentSlotController>> Slots;

 private:
  void Wake() override;
  void UpdateSlots();
  void UpdateListToCurrent();

  // Whether it has shown the list yet, and what it showed last.
  bool init = false;
  std::vector<EEquipment> listEquipped;
};

}  // namespace glimmora
