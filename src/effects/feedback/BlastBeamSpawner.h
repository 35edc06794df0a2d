#pragma once

#include "engine/scene/Component.h"

namespace glimmora {

class PuzzleBase;

// Lights up the rows and columns that a special piece blasts. Its object lies at the board's point (0, 0).
class BlastBeamSpawner : public Component {
 public:
  // Particle effects, which take the piece's colour: along a row, along a column, and at the piece itself.
  Template RowBeam, ColumnBeam, Burst;
  Node EffectParent;

 private:
  void Wake() override;
  void ShowBlast(const PuzzleBase& blaster);
  void Show(const Template& effect, Vec2 boardPoint, const PuzzleBase& blaster);
};

}  // namespace glimmora
