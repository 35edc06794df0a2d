#pragma once

#include "effects/equipment/EquipmentBase.h"

namespace glimmora {

// Every fifth turn, may repaint each piece as the cat that is most common on the board.
class PaintEquipment : public EquipmentBase {
 private:
  void Wake() override;
  void Repaint(int turnIndex);
};

}  // namespace glimmora
