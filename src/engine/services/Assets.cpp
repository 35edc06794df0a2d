/*
 * Reads the game's files below the root folder. `Exists` answers false on any file system error,
 * while `Read` and `List` throw when the file or folder can't be opened.
 */
#include "engine/services/Assets.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace glimmora {

bool Assets::Exists(const std::string& path) const {
  std::error_code ignored;
  return std::filesystem::is_regular_file(Locate(path), ignored);
}

std::string Assets::Read(const std::string& path) const {
  std::ifstream file(Locate(path), std::ios::binary);
  if (!file) throw AssetError("Missing asset " + path);
  std::ostringstream content;
  // An empty file sets the stream's fail bit here but still yields an empty string.
  content << file.rdbuf();
  return content.str();
}

std::vector<std::string> Assets::List(const std::string& folder, const std::string& extension) const {
  std::error_code error;
  std::filesystem::recursive_directory_iterator entries(Locate(folder), error);
  if (error) throw AssetError("Missing asset folder " + folder);
  std::vector<std::string> names;
  for (const auto& entry : entries) {
    if (entry.path().extension() != extension) continue;
    // With folder "art" and extension ".png", "art/cats/fire.png" becomes "cats/fire". The
    // extension is compared with its dot.
    names.push_back(entry.path().lexically_relative(Locate(folder)).replace_extension().generic_string());
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace glimmora
