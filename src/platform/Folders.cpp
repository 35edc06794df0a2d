/*
 * Finds the folders for assets and saves on Linux, from the program's real location and the
 * environment.
 */
#include "platform/Folders.h"

#include <cstdlib>

namespace glimmora {
namespace {

// An unset variable and an empty one both give an empty path.
std::filesystem::path FromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

}  // namespace

std::filesystem::path AssetFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets"; }

std::filesystem::path DefaultSaveFolder() {
  // A relative XDG_DATA_HOME is passed over in favour of HOME.
  if (const auto data = FromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / "glimmora";
  if (const auto home = FromEnvironment("HOME"); !home.empty()) return home / ".local/share/glimmora";
  throw std::runtime_error("No folder for the save: HOME is not set; use --save-dir");
}

}  // namespace glimmora
