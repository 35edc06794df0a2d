#include "platform/SqliteStore.h"

#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <set>
#include <utility>
#include <vector>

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

const std::string CreateTable = "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value);";

// With a write-ahead log a commit need not wait for the disk to be safe from a crash of the game. SQLite tells of no
// check that a table holds, so none may refuse the game's writes. The deletion changes nothing, but fails now if the
// file is read-only.
void MakeReady(sqlite3* database) {
  Execute(database, ("PRAGMA journal_mode = WAL; PRAGMA ignore_check_constraints = ON;" + CreateTable +
                     "DELETE FROM settings WHERE false")
                        .c_str());
}

bool Holds(sqlite3* database, const char* check) {
  const Statement holds = Prepare(database, check);
  return Step(holds.get()) && sqlite3_column_int(holds.get(), 0) != 0;
}

// A file with no tables at all is a new save. One that holds tables but not the game's is another program's, which the
// game must not write into.
bool IsTheGames(sqlite3* database) {
  return Holds(database,
               "SELECT count(*) = 0 OR sum(type IN ('table', 'view') AND name = 'settings' COLLATE NOCASE) > 0 "
               "FROM sqlite_master");
}

// SQLite's quick check reads every page of the file, as a write may meet any of them, but leaves out the slow
// comparison of each index with its table. It would also hold the rows against the table's checks, which the game's
// writes ignore.
bool PassesItsCheck(sqlite3* database) {
  Execute(database, "PRAGMA ignore_check_constraints = ON");
  const Statement check = Prepare(database, "PRAGMA quick_check(1)");
  return Step(check.get()) && TextAt(check.get(), 0) == "ok";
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
  return std::ranges::all_of(ShapeChecks, [&](const char* check) { return Holds(database, check); });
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

// Errors of a file that is damaged, which no retry mends.
bool IsDamage(const SqlError& error) { return error.Code == SQLITE_CORRUPT || error.Code == SQLITE_NOTADB; }

Store::ETrouble TroubleOf(const SqlError& error) {
  return error.Code == SQLITE_FULL ? Store::ETrouble::NoRoom : Store::ETrouble::CannotWrite;
}

std::runtime_error CannotUse(const fs::path& file, const SqlError& error) {
  return std::runtime_error("Cannot use the save " + file.string() + ": " + error.what());
}

// Whether anything has the name, even a link that leads nowhere.
bool IsTaken(const fs::path& name) { return fs::symlink_status(name).type() != fs::file_type::not_found; }

// Where the save's name links to, if that is a link whose target cannot be found, as after that file was removed:
// the name at the end of the links that is missing, or the first target if the links go round. SQLite would make a
// new file there, or fail if its folder is gone too.
std::optional<fs::path> LostTarget(const fs::path& file) {
  std::error_code error;
  if (!fs::is_symlink(fs::symlink_status(file)) || fs::exists(fs::status(file, error))) return std::nullopt;
  fs::path end = file;
  // A target that is absolute replaces the folder.
  for (std::set<fs::path> passed; fs::is_symlink(fs::symlink_status(end)) && passed.insert(end).second;) {
    end = (end.parent_path() / fs::read_symlink(end)).lexically_normal();
  }
  return IsTaken(end) ? fs::read_symlink(file) : end;
}

// The file and what SQLite keeps beside it.
constexpr const char* WithJournals[] = {"", "-wal", "-shm", "-journal"};

// Renames the file and its journals to a name that nothing has yet, and returns it; or nothing, if there is no file.
std::optional<fs::path> MoveAside(const fs::path& file) {
  if (!IsTaken(file)) return std::nullopt;
  const std::string stem = file.string() + ".broken";
  std::string aside = stem;
  for (int number = 2; IsTaken(aside); ++number) aside = stem + std::to_string(number);
  for (const char* suffix : WithJournals) {
    const std::string from = file.string() + suffix, to = aside + suffix;
    std::error_code error;
    if (IsTaken(from)) fs::rename(from, to, error);
    if (error) throw std::runtime_error("Cannot set aside " + from + " as " + to + ": " + error.message());
  }
  return aside;
}

// A save complete in one file, with no journal beside it once it is closed, to be put in place of another.
void WriteWhole(const fs::path& file, const Store::Values& values) {
  for (const char* suffix : WithJournals) {
    std::error_code error;
    fs::remove(file.string() + suffix, error);
  }
  const Owned<sqlite3, sqlite3_close> database = Connect(file);
  Execute(database.get(), ("PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL;" + CreateTable).c_str());
  Execute(database.get(), "BEGIN IMMEDIATE");
  WriteAll(database.get(), values);
  Execute(database.get(), "COMMIT");
}

// What a warning leaves of a brief line for its message.
constexpr size_t WarningRoom = 199 - std::string_view("warning: ").size();

// The texts with a path between each two, every path cut in its middle so that the line stays brief.
std::string NamingPaths(const std::vector<std::string>& texts, const std::vector<fs::path>& paths) {
  size_t room = WarningRoom;
  for (const std::string& text : texts) room -= std::min(room, text.size());
  std::string line = texts.front();
  for (size_t path = 0; path < paths.size(); ++path) {
    line += Log::CutInTheMiddle(paths[path].string(), room / paths.size()) + texts[path + 1];
  }
  return line;
}

std::string SetAsideWarning(const fs::path& aside, const std::optional<fs::path>& lostTarget, bool another,
                            bool keptNothing) {
  if (lostTarget) {
    return NamingPaths(
        {"The save is a link to ", ", which cannot be found; the link is kept as ", " and a new game begins"},
        {*lostTarget, aside});
  }
  if (another) {
    return NamingPaths(
        {"The save holds another program's tables and not the game's; it is kept as ", " and a new game begins"},
        {aside});
  }
  return keptNothing ? NamingPaths({"The save cannot be read; it is kept as ", " and a new game begins"}, {aside})
                     : NamingPaths({"The save cannot be used as it is; it is kept as ",
                                    " and what it held goes on in a new one"},
                                   {aside});
}

}  // namespace

// A save that the game cannot read and write as it needs is set aside, and what could be read of it goes on.
SqliteStore::Save SqliteStore::Open(const fs::path& folder) {
  // Absolute, because SQLite would read a name that begins with "file:" as an address.
  Save save{LockFolder(folder), fs::absolute(folder / "settings.db")};
  const fs::path& file = save.File;
  Values salvaged;
  bool another = false;
  const std::optional<fs::path> lostTarget = LostTarget(file);
  if (!lostTarget) {
    try {
      save.Database = Connect(file);
      sqlite3* database = save.Database.get();
      try {
        another = !IsTheGames(database);
        if (!another && PassesItsCheck(database)) {
          MakeReady(database);
          if (HasItsShape(database)) {
            save.Stored = ReadAll(database);
            return save;
          }
        }
      } catch (const SqlError& error) {
        if (IsPassing(error)) throw;
      }
      if (!another) salvaged = Salvage(database);
    } catch (const SqlError& error) {
      if (IsPassing(error)) throw CannotUse(file, error);
    }
    save.Database.reset();
  }
  // With no file to move, making one fails again below and says why.
  if (const auto aside = MoveAside(file)) {
    Log::BriefWarning(SetAsideWarning(*aside, lostTarget, another, salvaged.empty()));
  }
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
  if (!save.Database) return WriteAfresh();
  try {
    sqlite3* database = save.Database.get();
    try {
      Execute(database, sync ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
      Execute(database, "BEGIN IMMEDIATE");
      WriteAll(database, changes);
      Execute(database, "COMMIT");
    } catch (const SqlError&) {
      sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  } catch (const SqlError& error) {
    if (IsDamage(error)) return WriteAfresh();
    return Failed(error.what(), TroubleOf(error));
  }
  if (std::exchange(failing, false)) Log::Info("Saving works again");
  return ETrouble::None;
}

// The new file is whole before the damaged one leaves its name, so that a save is there however the game ends. Until
// one is in place again, no file is open, and the next write tries anew.
Store::ETrouble SqliteStore::WriteAfresh() {
  const fs::path fresh = save.File.string() + ".new";
  try {
    WriteWhole(fresh, All());
  } catch (const SqlError& error) {
    return Failed(error.what(), TroubleOf(error));
  }
  save.Database.reset();
  std::string trouble;
  std::optional<fs::path> aside;
  try {
    aside = MoveAside(save.File);
    if (!IsTaken(save.File)) fs::rename(fresh, save.File);
    if (IsTaken(save.File)) {
      save.Database = Connect(save.File);
      MakeReady(save.Database.get());
    }
  } catch (const std::runtime_error& error) {
    trouble = error.what();
  }
  if (!trouble.empty() || !save.Database) return Failed(trouble, ETrouble::CannotWrite);
  failing = false;
  if (aside) {
    Log::BriefWarning(NamingPaths(
        {"The save was found damaged; it is kept as ", " and all that the game holds goes on in a new one"}, {*aside}));
  }
  return ETrouble::None;
}

Store::ETrouble SqliteStore::Failed(const std::string& reason, ETrouble trouble) {
  if (!std::exchange(failing, true)) Log::BriefError("Cannot save, and will keep trying: " + reason);
  return trouble;
}

}  // namespace glimmora
