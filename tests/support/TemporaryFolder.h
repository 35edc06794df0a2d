#pragma once

#include <cstdlib>
#include <filesystem>

namespace glimmora {

// A new, empty folder that is removed with all in it.
struct TemporaryFolder {
  TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "glimmora-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    Path = name;
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder() { std::filesystem::remove_all(Path); }

  std::filesystem::path Path;
};

}  // namespace glimmora
