#pragma once

#include <dirent.h>
#include <sqlite3.h>

#include <filesystem>

#include "engine/services/Store.h"
#include "platform/Owned.h"

namespace glimmora {

// Keeps the settings in `settings.db` in a folder, which no other copy of the game can use meanwhile.
class SqliteStore : public Store {
 public:
  // Throws std::runtime_error when the folder cannot be written or is in use, when the machine fails the file (a full
  // disk, an I/O error, a lock, no memory), or when a file that must be moved aside cannot be. A file that cannot be
  // used as the game needs, or a link to a file that is gone, is moved aside, and what could be read of it is copied
  // into a new one. So is one that fails its check of the whole file, or that holds another program's tables and not
  // the game's.
  explicit SqliteStore(const std::filesystem::path& folder) : SqliteStore(Open(folder)) {}

 private:
  struct Save {
    Owned<DIR, closedir> LockedFolder;
    std::filesystem::path File;
    Owned<sqlite3, sqlite3_close> Database;
    Values Stored;
  };

  explicit SqliteStore(Save opened) : Store(std::move(opened.Stored)), save(std::move(opened)) {}

  static Save Open(const std::filesystem::path& folder);
  ETrouble Write(const Values& changes, bool sync) override;
  // Sets a save found damaged aside and writes all that the game holds into a new one in its place.
  ETrouble WriteAfresh();
  // Says the first of a run of failed writes.
  ETrouble Failed(const std::string& reason, ETrouble trouble);

  Save save;
  bool failing = false;
};

}  // namespace glimmora
