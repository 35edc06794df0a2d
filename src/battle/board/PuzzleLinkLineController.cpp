/*
 * Shows the one segment of a link's line whose step matches the given direction.
 */
#include "battle/board/PuzzleLinkLineController.h"

namespace glimmora {

const std::array<std::pair<GridPoint, PuzzleLinkLineViewer::Segment>, 8> PuzzleLinkLineViewer::Segments{{
    {{1, 0}, &PuzzleLinkLineViewer::Right},
    {{1, 1}, &PuzzleLinkLineViewer::RightUp},
    {{0, 1}, &PuzzleLinkLineViewer::Up},
    {{-1, 1}, &PuzzleLinkLineViewer::LeftUp},
    {{-1, 0}, &PuzzleLinkLineViewer::Left},
    {{-1, -1}, &PuzzleLinkLineViewer::LeftDown},
    {{0, -1}, &PuzzleLinkLineViewer::Down},
    {{1, -1}, &PuzzleLinkLineViewer::RightDown},
}};

// Sets every segment, so the one shown before goes out. From (2, 3) to (1, 4) the step is (-1, 1),
// LeftUp.
void PuzzleLinkLineViewer::Show(GridPoint direction) const {
  for (const auto& [step, segment] : Segments) (this->*segment)->SetActive(step == direction);
}

}  // namespace glimmora
