#pragma once

#include <algorithm>
#include <cctype>

#include "framework/core/Enum.h"

namespace glimmora {

// A member's part in the names of pictures: `EType::Fire` is the "fire" of "stages/chip_fire".
template <NamedEnum E>
std::string ArtName(E value) {
  std::string name = ToString(value);
  std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return name;
}

}  // namespace glimmora
