#pragma once

#include "engine/scene/Component.h"

namespace glimmora {

// A segment for each of the eight neighbours, of which at most one is shown.
struct PuzzleLinkLineViewer {
  struct Segment {
    GridPoint Direction;
    Node Line;
  };

  std::vector<Segment> Segments;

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
