#include "battle/board/PuzzleLinkLineController.h"

namespace glimmora {

void PuzzleLinkLineViewer::Show(GridPoint direction) const {
  for (const Segment& segment : Segments) segment.Line->SetActive(segment.Direction == direction);
}

}  // namespace glimmora
