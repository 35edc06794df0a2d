#pragma once

#include <array>
#include <utility>

#include "engine/scene/Component.h"

namespace glimmora {

// A segment toward each of the eight neighbours, of which at most one is shown.
struct PuzzleLinkLineViewer {
  using Segment = Node PuzzleLinkLineViewer::*;

  // Each segment with the step to its neighbour.
  static const std::array<std::pair<GridPoint, Segment>, 8> Segments;

  Node Right, RightUp, Up, LeftUp, Left, LeftDown, Down, RightDown;

  // None for a step to no neighbour.
  void Show(GridPoint direction) const;
};

// The stretch of a link's line that leads from a piece to the one before it.
class PuzzleLinkLineController : public Component {
 public:
  PuzzleLinkLineViewer Viewer;

  void ShowNode(GridPoint targetPoint, GridPoint previousPoint) { Viewer.Show(previousPoint - targetPoint); }
  void Hide() { Viewer.Show({0, 0}); }
};

}  // namespace glimmora
