#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/GlimmoraEvent.h"

namespace glimmora {

// One of the deck's equipment slots: occupied, empty, the next one for sale, or locked.
class DeckCurrentEquipmentSlotViewer : public Component {
 public:
  Ref<ui::Image> Icon, Back;
  Ref<ui::Label> Level, Price;
  Node LevelPlate, PadLock, Plus;

  void Show(int position);

 private:
  void SetAsOccupiedSlot(EEquipment equipment);
  void SetAsEmptySlot();
  void SetAsPlus(int price);
  void SetAsLocked();
};

class DeckCurrentEquipmentSlotController : public Component {
 public:
  static inline GlimmoraEvent::EquipmentEvent OnClickEquippedEquipmentSlot;
  static inline Event<> OnClickAddEquipmentSlot;

  // From the left, from 0.
  int Position = 0;
  Ref<ui::Button> Button;
  Ref<DeckCurrentEquipmentSlotViewer> Viewer;

 private:
  void Wake() override;
  void OnClick();
};

// The bar of the equipment slots.
class DeckCurrentEquippedDisplay : public Component {
 public:
  std::vector<Ref<DeckCurrentEquipmentSlotController>> Slots;

 private:
  void Wake() override;
  void UpdateSlots();

  // As last shown; none before the first time.
  std::optional<std::vector<EEquipment>> listEquipped;
};

}  // namespace glimmora
