#include "platform/SqliteStore.h"

#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <utility>

#include "engine/services/Log.h"

namespace glimmora {
namespace {

namespace fs = std::filesystem;

using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;

struct SqlError : std::runtime_error {
  explicit SqlError(sqlite3* database) : runtime_error(sqlite3_errmsg(database)), Code(sqlite3_errcode(database)) {}

  int Code;
};

void Execute(sqlite3* database, const char* sql) {
  if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw SqlError(database);
}

Statement Prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) throw SqlError(database);
  return Statement(statement);
}

// Returns whether there is a row to read.
bool Step(sqlite3_stmt* statement) {
  const int result = sqlite3_step(statement);
  if (result != SQLITE_ROW && result != SQLITE_DONE) throw SqlError(sqlite3_db_handle(statement));
  return result == SQLITE_ROW;
}

void Bind(sqlite3_stmt* statement, int index, int64_t value) { sqlite3_bind_int64(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, double value) { sqlite3_bind_double(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, const std::string& value) {
  sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

Store::Values ReadAll(sqlite3* database) {
  Store::Values values;
  const Statement select = Prepare(database, "SELECT key, value FROM settings WHERE value NOT NULL");
  for (sqlite3_stmt* row = select.get(); Step(row);) {
    Store::Value& value = values[TextAt(row, 0)];
    switch (sqlite3_column_type(row, 1)) {
      case SQLITE_INTEGER: value = int64_t{sqlite3_column_int64(row, 1)}; break;
      case SQLITE_FLOAT: value = sqlite3_column_double(row, 1); break;
      default: value = TextAt(row, 1);
    }
  }
  return values;
}

void WriteAll(sqlite3* database, const Store::Values& values) {
  const Statement replace = Prepare(database, "REPLACE INTO settings(key, value) VALUES(?, ?)");
  for (const auto& [key, value] : values) {
    Bind(replace.get(), 1, key);
    std::visit([&](const auto& held) { Bind(replace.get(), 2, held); }, value);
    Step(replace.get());
    sqlite3_reset(replace.get());
  }
}

// The lock goes with the process, however that ends.
Owned<DIR, closedir> LockFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  Owned<DIR, closedir> handle(error ? nullptr : opendir(folder.c_str()));
  if (!handle || access(folder.c_str(), W_OK) != 0) {
    throw std::runtime_error("Cannot write to the save folder " + folder.string() + ": " +
                             (error ? error.message() : std::strerror(errno)));
  }
  if (flock(dirfd(handle.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error("Another copy of the game is using the save in " + folder.string());
  }
  return handle;
}

Owned<sqlite3, sqlite3_close> Connect(const fs::path& file) {
  sqlite3* database = nullptr;
  const int result = sqlite3_open(file.c_str(), &database);
  Owned<sqlite3, sqlite3_close> owner(database);
  if (result != SQLITE_OK) throw SqlError(database);
  // With a write-ahead log a commit need not wait for the disk to be safe from a crash of the game.
  // The deletion changes nothing, but fails now if the file is read-only.
  Execute(database,
          "PRAGMA journal_mode = WAL;"
          "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value);"
          "DELETE FROM settings WHERE false");
  return owner;
}

void MoveAside(const fs::path& file) {
  const std::string stem = file.string() + ".broken";
  std::string aside = stem;
  for (int number = 2; fs::exists(aside); ++number) aside = stem + std::to_string(number);
  for (const char* suffix : {"", "-wal", "-shm"}) {
    if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside + suffix);
  }
  Log::Warning("The save cannot be read; it is kept as " + aside + " and a new game begins");
}

}  // namespace

SqliteStore::Save SqliteStore::Open(const fs::path& folder) {
  Save save{LockFolder(folder)};
  // Absolute, because SQLite would read a name that begins with "file:" as an address.
  const fs::path file = fs::absolute(folder / "settings.db");
  for (bool fresh = false;; fresh = true) {
    try {
      save.Database = Connect(file);
      save.Stored = ReadAll(save.Database.get());
      return save;
    } catch (const SqlError& error) {
      const bool broken = error.Code == SQLITE_NOTADB || error.Code == SQLITE_CORRUPT;
      if (!broken || fresh) throw std::runtime_error("Cannot use the save " + file.string() + ": " + error.what());
      save.Database.reset();
      MoveAside(file);
    }
  }
}

bool SqliteStore::Write(const Values& changes, bool sync) {
  sqlite3* database = save.Database.get();
  try {
    Execute(database, sync ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
    Execute(database, "BEGIN IMMEDIATE");
    WriteAll(database, changes);
    Execute(database, "COMMIT");
    if (std::exchange(failing, false)) Log::Info("Saving works again");
  } catch (const SqlError& error) {
    sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    if (!std::exchange(failing, true)) Log::Error(std::string("Cannot save, and will keep trying: ") + error.what());
  }
  return !failing;
}

}  // namespace glimmora
