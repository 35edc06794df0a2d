#pragma once

#include <filesystem>

namespace glimmora {

// `assets` beside the program.
std::filesystem::path AssetFolder();
// The game's place in the user's data folder.
std::filesystem::path DefaultSaveFolder();

}  // namespace glimmora
