#include "platform/SqliteStore.h"

#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <optional>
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
void Bind(sqlite3_stmt* statement, int index, const Store::Bytes& value) {
  sqlite3_bind_blob64(statement, index, value.Held.data(), value.Held.size(), SQLITE_STATIC);
}

std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

Store::Value ValueAt(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: return int64_t{sqlite3_column_int64(row, column)};
    case SQLITE_FLOAT: return sqlite3_column_double(row, column);
    case SQLITE_BLOB: {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
      return Store::Bytes{bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : ""};
    }
    default: return TextAt(row, column);
  }
}

// Later rows win, as they did when they were written. What was read before an error is kept.
void ReadInto(Store::Values& values, sqlite3* database, const char* select) {
  const Statement rows = Prepare(database, select);
  for (sqlite3_stmt* row = rows.get(); Step(row);) values[TextAt(row, 0)] = ValueAt(row, 1);
}

Store::Values ReadAll(sqlite3* database) {
  Store::Values values;
  ReadInto(values, database, "SELECT key, value FROM settings WHERE value NOT NULL");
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
  return owner;
}

// With a write-ahead log a commit need not wait for the disk to be safe from a crash of the game. SQLite tells of no
// check that a table holds, so none may refuse the game's writes. The deletion changes nothing, but fails now if the
// file is read-only.
void MakeReady(sqlite3* database) {
  Execute(database,
          "PRAGMA journal_mode = WAL;"
          "PRAGMA ignore_check_constraints = ON;"
          "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value);"
          "DELETE FROM settings WHERE false");
}

// Each holds of the table that the statement above makes, however its letters are written, and together they make
// sure that a write replaces a key's value and keeps its kind. Other programs may have added columns, triggers or
// indexes, or dropped the key.
constexpr const char* ShapeChecks[] = {
    // Row numbers.
    "SELECT NOT wr FROM pragma_table_list('settings') WHERE schema = 'main'",
    // Its columns in order, with their declared types and which is the key, in any letters.
    "SELECT group_concat(lower(name) || ' ' || lower(type) || ' ' || pk || ' ' || hidden, ', ') = "
    "'key text 1 0, value  0 0' FROM (SELECT * FROM pragma_table_xinfo('settings') ORDER BY cid)",
    // A unique index other than the key's own would replace the row of another key, and one that is partial or on an
    // expression computes on each write, which may fail. Keys that compare in another way than byte by byte may be
    // taken for each other. Any other index only finds rows.
    "SELECT NOT EXISTS (SELECT * FROM pragma_index_list('settings') AS list, pragma_index_xinfo(list.name) AS part "
    "WHERE list.partial OR (list.\"unique\" AND list.origin != 'pk') OR (part.key AND part.cid = -2) OR "
    "(list.origin = 'pk' AND part.key AND part.coll != 'BINARY'))",
    // A trigger may do anything.
    "SELECT NOT EXISTS (SELECT * FROM sqlite_master WHERE type = 'trigger' AND tbl_name = 'settings' COLLATE NOCASE)",
};

bool HasItsShape(sqlite3* database) {
  return std::ranges::all_of(ShapeChecks, [&](const char* check) {
    const Statement holds = Prepare(database, check);
    return Step(holds.get()) && sqlite3_column_int(holds.get(), 0) != 0;
  });
}

// What a save that cannot be used as it is still holds: nothing, if it cannot be read at all.
Store::Values Salvage(sqlite3* database) {
  Store::Values values;
  // A view or a table without row numbers has no order of writing.
  for (const char* order : {" ORDER BY rowid", ""}) {
    try {
      ReadInto(values, database,
               (std::string("SELECT key, value FROM settings WHERE key NOT NULL AND value NOT NULL") + order).c_str());
      break;
    } catch (const SqlError&) {
      if (!values.empty()) break;
    }
  }
  return values;
}

// Errors of the machine rather than of the file, which setting the file aside would not mend.
bool IsPassing(const SqlError& error) {
  switch (error.Code) {
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_NOMEM:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_INTERRUPT: return true;
    default: return false;
  }
}

std::runtime_error CannotUse(const fs::path& file, const SqlError& error) {
  return std::runtime_error("Cannot use the save " + file.string() + ": " + error.what());
}

// Whether anything has the name, even a link that leads nowhere.
bool IsTaken(const fs::path& name) { return fs::symlink_status(name).type() != fs::file_type::not_found; }

// Where the save's name links to, if that is a link whose target cannot be found, as after that file was removed.
// SQLite would make a new file there, or fail if its folder is gone too.
std::optional<fs::path> LostTarget(const fs::path& file) {
  std::error_code error;
  if (!fs::is_symlink(fs::symlink_status(file)) || fs::exists(fs::status(file, error))) return std::nullopt;
  return fs::read_symlink(file);
}

// Renames the file and its journal to a name that nothing has yet, and returns it; or nothing, if there is no file.
std::optional<fs::path> MoveAside(const fs::path& file) {
  if (!IsTaken(file)) return std::nullopt;
  const std::string stem = file.string() + ".broken";
  std::string aside = stem;
  for (int number = 2; IsTaken(aside); ++number) aside = stem + std::to_string(number);
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const std::string from = file.string() + suffix, to = aside + suffix;
    std::error_code error;
    if (IsTaken(from)) fs::rename(from, to, error);
    if (error) throw std::runtime_error("Cannot set aside " + from + " as " + to + ": " + error.message());
  }
  return aside;
}

std::string SetAsideWarning(const fs::path& aside, const std::optional<fs::path>& lostTarget, bool keptNothing) {
  const std::string kept = " is kept as " + aside.string();
  if (lostTarget) {
    return "The save is a link to " + lostTarget->string() + ", which cannot be found; the link" + kept +
           " and a new game begins";
  }
  return keptNothing ? "The save cannot be read; it" + kept + " and a new game begins"
                     : "The save cannot be used as it is; it" + kept + " and what it held goes on in a new one";
}

}  // namespace

// A save that the game cannot read and write as it needs is set aside, and what could be read of it goes on.
SqliteStore::Save SqliteStore::Open(const fs::path& folder) {
  Save save{LockFolder(folder)};
  // Absolute, because SQLite would read a name that begins with "file:" as an address.
  const fs::path file = fs::absolute(folder / "settings.db");
  Values salvaged;
  const std::optional<fs::path> lostTarget = LostTarget(file);
  if (!lostTarget) {
    try {
      save.Database = Connect(file);
      sqlite3* database = save.Database.get();
      try {
        MakeReady(database);
        if (HasItsShape(database)) {
          save.Stored = ReadAll(database);
          return save;
        }
      } catch (const SqlError& error) {
        if (IsPassing(error)) throw;
      }
      salvaged = Salvage(database);
    } catch (const SqlError& error) {
      if (IsPassing(error)) throw CannotUse(file, error);
    }
    save.Database.reset();
  }
  // With no file to move, making one fails again below and says why.
  if (const auto aside = MoveAside(file)) Log::Warning(SetAsideWarning(*aside, lostTarget, salvaged.empty()));
  try {
    save.Database = Connect(file);
    MakeReady(save.Database.get());
    Execute(save.Database.get(), "BEGIN IMMEDIATE");
    WriteAll(save.Database.get(), salvaged);
    Execute(save.Database.get(), "COMMIT");
  } catch (const SqlError& error) {
    throw CannotUse(file, error);
  }
  save.Stored = std::move(salvaged);
  return save;
}

Store::ETrouble SqliteStore::Write(const Values& changes, bool sync) {
  sqlite3* database = save.Database.get();
  try {
    Execute(database, sync ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
    Execute(database, "BEGIN IMMEDIATE");
    WriteAll(database, changes);
    Execute(database, "COMMIT");
    if (std::exchange(failing, false)) Log::Info("Saving works again");
    return ETrouble::None;
  } catch (const SqlError& error) {
    sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    if (!std::exchange(failing, true)) Log::Error(std::string("Cannot save, and will keep trying: ") + error.what());
    return error.Code == SQLITE_FULL ? ETrouble::NoRoom : ETrouble::CannotWrite;
  }
}

}  // namespace glimmora
