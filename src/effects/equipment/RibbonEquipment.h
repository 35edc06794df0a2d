#pragma once

#include "effects/equipment/EquipmentBase.h"

namespace glimmora {

class PuzzleBase;

// Fires a link in the board's place: a shot from a column without enemies first follows the link to one that has some.
class RibbonEquipment : public EquipmentBase {
 public:
  // For the board, which hands its links over while this is set.
  static inline bool Equipped = false;

  // Shown on the piece at which a route ends.
  Template BowTemplate;

 private:
  void Wake() override;
  void SetValues() override { Equipped = true; }
  void ResetValues() override { Equipped = false; }
  void Ribbon(const std::vector<Ref<PuzzleBase>>& link);
};

}  // namespace glimmora
