#pragma once

#include <string>

#include "engine/math/Math.h"

namespace glimmora {

inline constexpr float CanvasUnitsPerWorldUnit = 100;

// The picture "cats/fire_normal" is the file "art/cats/fire_normal.svg". A light handle, empty by default.
class Sprite {
 public:
  // The edges that a nine-slice keeps unstretched, from the file's `data-border` attribute.
  struct Border {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;
  };

  Sprite() = default;
  // Throws AssetError when there is no such picture.
  explicit Sprite(const std::string& name);

  const std::string& Name() const;
  std::string Path() const { return "art/" + Name() + ".svg"; }
  // In canvas units.
  Vec2 Size() const;
  Border GetBorder() const;
  bool IsSliced() const;
  // Small and dense; 0 when empty.
  int Id() const { return id; }

  explicit operator bool() const { return id != 0; }
  bool operator==(const Sprite&) const = default;

 private:
  int id = 0;
};

}  // namespace glimmora
