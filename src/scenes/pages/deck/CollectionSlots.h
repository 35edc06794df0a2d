#pragma once

#include "game/common/Enums.h"
#include "scenes/widgets/Widget.h"

namespace glimmora {

class DeckEquipmentSlotController;

inline constexpr float SlotWidth = 290, SlotHeight = 364;
// How far an expanded slot reaches below a collapsed one.
inline constexpr float DrawerDepth = 296;

void BuildCatSlot(Node root);
// Named after the item.
Widget<DeckEquipmentSlotController> EquipmentSlot(Node parent, EEquipment equipment);

}  // namespace glimmora
