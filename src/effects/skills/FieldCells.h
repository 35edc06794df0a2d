#pragma once

#include <vector>

#include "battle/Grid.h"
#include "engine/math/Math.h"

namespace glimmora {

// The cells of the field's lowest `rows` rows that no enemy covers.
std::vector<GridPoint> FreeFieldCells(int rows);
// In world space.
Vec3 FieldCellPosition(GridPoint cell);

}  // namespace glimmora
