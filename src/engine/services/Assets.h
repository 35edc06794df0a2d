#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/services/Service.h"

namespace glimmora {

// A missing or broken asset. It ends the program, and its text is the one line that the player reads.
struct AssetError : std::runtime_error {
  using runtime_error::runtime_error;
};

// The game's read-only files, by paths such as "tables/cats.json".
class Assets : public Service<Assets> {
 public:
  explicit Assets(std::filesystem::path root) : root(std::move(root)) {}

  virtual bool Exists(const std::string& path) const;
  virtual std::string Read(const std::string& path) const;
  // The sorted names, without folder and extension, of the files below a folder: "cats/fire_normal".
  std::vector<std::string> List(const std::string& folder, const std::string& extension) const;
  std::filesystem::path Locate(const std::string& path) const { return root / path; }

 private:
  std::filesystem::path root;
};

}  // namespace glimmora
