#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "engine/math/Math.h"

namespace glimmora {

// The parts of the window, in its own units, that a phone's notch and home bar would cover.
struct Insets {
  int Top = 0, Bottom = 0;
};

// The command line.
struct Options {
  static const char* const Usage;

  // Throws std::invalid_argument with the one line that the player reads.
  static Options Parse(std::span<const std::string> arguments);

  std::optional<std::filesystem::path> SaveDir;
  std::optional<GridPoint> WindowSize;
  Insets Unsafe;
  std::optional<std::string> TimeUrl;
  bool PlaceholderAds = false;
  bool DebugPanel = false;
  bool Help = false;
};

}  // namespace glimmora
