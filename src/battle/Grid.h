#pragma once

namespace glimmora {

// The board and the enemy field share their columns. The board's top row borders the field's row 0.
inline constexpr int ColumnCount = 7;
inline constexpr int BoardRowCount = 4;
// Enemies enter from the row above the last.
inline constexpr int FieldRowCount = 8;

// The named layers of the battle's colliders.
namespace layers {
inline constexpr const char* Puzzle = "Puzzle";
inline constexpr const char* Projectile = "Projectile";
inline constexpr const char* Enemy = "Enemy";
}  // namespace layers

}  // namespace glimmora
