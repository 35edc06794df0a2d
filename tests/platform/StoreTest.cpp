/*
 * Opens real save files in a temporary folder and checks what SqliteStore keeps, sets aside or
 * refuses. Helpers reach the same files through plain SQLite connections or raw bytes, to damage,
 * lock or inspect them apart from the store. Most tests close the store and open the folder again,
 * so that the values come from the disk and not from memory. What the store tells the player is
 * collected from the shared log, which the fixture redirects for the length of a test.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/services/Assets.h"
#include "engine/services/Log.h"
#include "platform/SqliteStore.h"
#include "support/TemporaryFolder.h"

namespace glimmora {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SqliteStoreTest : public testing::Test {
 protected:
  SqliteStoreTest() {
    Log::SetSink([this](Log::ELevel, const std::string& message) { log.push_back(message); });
  }
  // The sink holds a pointer to this fixture, so it has to go before the log member does.
  ~SqliteStoreTest() override { Log::SetSink({}); }

  std::string Content(const std::string& name) const { return Assets(folder).Read(name); }

  // Declared before folder, which is initialised from its path.
  const TemporaryFolder temporary;
  const fs::path folder = temporary.Path;
  std::vector<std::string> log;
};

// Makes writes fail as on a full disk. A write past the limit raises SIGXFSZ, which would end the
// process; once that is ignored, the write returns an error instead. Only the soft limit moves, so
// a later call with RLIM_INFINITY can raise it again, up to the hard limit.
void LimitFileSize(rlim_t bytes) {
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = std::min(bytes, limit.rlim_max);
  setrlimit(RLIMIT_FSIZE, &limit);
}

TEST_F(SqliteStoreTest, KeepsWhatWasCommittedWithItsKind) {
  Store::Values committed;
  {
    SqliteStore store(folder / "new" / "deeper");
    store.SetInt("STAR", 1);
    store.Commit();
    store.SetInt("STAR", std::numeric_limits<int>::min());
    store.SetFloat("volume", 0.1f);
    // A whole number set as a float must not come back as an integer, nor the text "007" below as
    // 7.
    store.SetFloat("whole", 2);
    store.SetString("digits", "007");
    store.SetString("empty", "");
    // The key would end the statement if it were pasted into the SQL. The length is given because
    // the text holds a zero byte, where a plain C string would end: 9 bytes of Korean, the zero
    // and a quote make 11.
    store.SetString("'; DROP TABLE settings; --", std::string("고양이\0\"", 11));
    store.Flush();
    ASSERT_TRUE(store.Commit());
    committed = store.All();
    // Set after the last commit and after the copy was taken, so it must be missing when the save
    // is opened again.
    store.SetInt("half a frame", 1);
  }
  EXPECT_EQ(SqliteStore(folder / "new" / "deeper").All(), committed);
  EXPECT_FALSE(fs::exists(folder / "new" / "deeper" / "settings.db.broken"));
}

// Even a link that is kept, and leads nowhere.
TEST_F(SqliteStoreTest, MovesAsideWhatIsNoDatabaseAndNeverOverwritesIt) {
  // Once moved, the name settings.db.broken is itself a link that leads nowhere. A check that
  // follows links would call that name free, and the next file set aside would replace it.
  fs::create_symlink(folder / "removed.db", folder / "settings.db");
  EXPECT_NO_THROW(SqliteStore{folder});
  for (const char* garbage : {"first garbage", "second garbage"}) {
    // The stream is a temporary, so the text is on disk before the store opens. In the second
    // round it overwrites the database that the first round made.
    std::ofstream(folder / "settings.db") << garbage;
    SqliteStore store(folder);
    EXPECT_TRUE(store.All().empty());
    store.SetInt("STAR", 5);
    EXPECT_TRUE(store.Commit());
  }
  EXPECT_EQ(fs::read_symlink(folder / "settings.db.broken"), folder / "removed.db");
  EXPECT_EQ(Content("settings.db.broken2"), "first garbage");
  EXPECT_EQ(Content("settings.db.broken3"), "second garbage");
  EXPECT_THAT(log, ElementsAre(HasSubstr("settings.db.broken and"), HasSubstr("settings.db.broken2 and"),
                               HasSubstr("settings.db.broken3 and")));
}

TEST_F(SqliteStoreTest, MovesAsideADatabaseThatIsCutShort) {
  { SqliteStore created(folder); }
  // SQLite's page sizes are powers of two from 512 up, so 5000 bytes end in the middle of a page.
  fs::resize_file(folder / "settings.db", 5000);
  EXPECT_NO_THROW(SqliteStore{folder});
  EXPECT_EQ(fs::file_size(folder / "settings.db.broken"), 5000);
}

// The owner closes the connection even if the SQL fails. A failed ASSERT leaves this helper but
// not the test that called it.
void RunSql(const fs::path& file, const std::string& sql) {
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  const Owned<sqlite3, sqlite3_close> owner(database);
  ASSERT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
}

// Counts rows in the file itself, since All() is keyed by name and would hide duplicates. The
// result stays -1 if the query fails.
int64_t RowsIn(const fs::path& file) {
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  const Owned<sqlite3, sqlite3_close> owner(database);
  int64_t rows = -1;
  sqlite3_exec(
      database, "SELECT count(*) FROM settings",
      [](void* count, int, char** values, char**) { return *static_cast<int64_t*>(count) = std::stoll(values[0]), 0; },
      &rows, nullptr);
  return rows;
}

// Saves that other programs, or a curious player, may leave behind. A table that takes the game's writes as its own
// does is used as it is, however it was written; any other is set aside, and what it held goes on.
TEST_F(SqliteStoreTest, ATableIsUsedAsItIsOnlyIfItTakesTheWritesAsTheGameNeeds) {
  // The value column has no declared type, so SQLite keeps integers, reals and text as they were
  // given.
  const std::string sound = "CREATE TABLE settings(key TEXT PRIMARY KEY, value);";
  const std::string star = "INSERT INTO settings VALUES('STAR', 5);";
  const struct {
    std::string Name, Sql;
    // What the first opening must read. In "no key" STAR stands twice and the later row wins, 7
    // over 1. In "a computed value" the length of 'STAR' gives 4, and in "a table of numbers" the
    // integer key 1 becomes the text "1".
    Store::Values Kept;
    bool SetAside = true;
  } cases[] = {
      {"written by hand", "create table settings(key text primary key, value);" + star, {{"STAR", 5}}, false},
      {"other letters, quotes, no nulls and a default",
       R"(CREATE TABLE "Settings"("KEY" Text PRIMARY KEY NOT NULL, Value NOT NULL DEFAULT 0);)" + star,
       {{"STAR", 5}},
       false},
      {"an index that only finds rows",
       sound + star + "CREATE INDEX byvalue ON settings(value, key);",
       {{"STAR", 5}},
       false},
      {"a check that the game's numbers fail",
       "CREATE TABLE settings(key TEXT PRIMARY KEY, value CHECK(typeof(value) = 'text'));"
       "INSERT INTO settings VALUES('Cats', '{}');",
       {{"Cats", "{}"}},
       false},
      {"other columns", "CREATE TABLE settings(name TEXT, data); INSERT INTO settings VALUES('STAR', 5);", {}},
      {"a column more",
       "CREATE TABLE settings(key TEXT PRIMARY KEY, value, note TEXT NOT NULL);"
       "INSERT INTO settings VALUES('STAR', 5, 'x'), ('Cats', '{}', 'y');",
       {{"STAR", 5}, {"Cats", "{}"}}},
      {"no key",
       "CREATE TABLE settings(key, value); INSERT INTO settings VALUES('STAR', 1), ('RUBY', 2.5), ('STAR', 7);",
       {{"STAR", 7}, {"RUBY", 2.5}}},
      {"a trigger",
       sound + star + "CREATE TRIGGER refuse BEFORE INSERT ON Settings BEGIN SELECT RAISE(ABORT, 'no'); END;",
       {{"STAR", 5}}},
      {"a unique index", sound + star + "CREATE UNIQUE INDEX once ON settings(value);", {{"STAR", 5}}},
      {"an index that computes",
       sound + star + "CREATE INDEX level ON settings(json_extract(value, '$.level'));",
       {{"STAR", 5}}},
      {"a partial index",
       sound + star + "CREATE INDEX levels ON settings(key) WHERE json_extract(value, '$.level');",
       {{"STAR", 5}}},
      {"a key that ignores case",
       "CREATE TABLE settings(key TEXT PRIMARY KEY COLLATE NOCASE, value);" + star,
       {{"STAR", 5}}},
      {"a computed value",
       "CREATE TABLE settings(key TEXT PRIMARY KEY, value AS (length(key)));"
       "INSERT INTO settings VALUES('STAR');",
       {{"STAR", 4}}},
      {"no row numbers", "CREATE TABLE settings(key TEXT PRIMARY KEY, value) WITHOUT ROWID;" + star, {{"STAR", 5}}},
      {"a view",
       "CREATE TABLE kept(key, value); INSERT INTO kept VALUES('RKEY', 3);"
       "CREATE VIEW settings AS SELECT key, value FROM kept;",
       {{"RKEY", 3}}},
      {"a table of numbers",
       "CREATE TABLE settings(key INTEGER PRIMARY KEY, value TEXT); INSERT INTO settings VALUES(1, 'a');",
       {{"1", "a"}}},
  };
  for (const auto& [name, sql, kept, setAside] : cases) {
    SCOPED_TRACE(name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    log.clear();
    RunSql(folder / "settings.db", sql);
    {
      SqliteStore store(folder);
      EXPECT_EQ(store.All(), kept);
      // Writing the same keys three times tells replacing from adding: STAR goes 10, 11, 12 and
      // RUBY 0, 1, 2, and just the last of each may remain.
      for (int round = 0; round < 3; ++round) {
        store.SetInt("STAR", 10 + round);
        store.SetInt("RUBY", round);
        ASSERT_TRUE(store.Commit());
      }
    }
    Store::Values expected = kept;
    expected["STAR"] = 12;
    expected["RUBY"] = 2;
    EXPECT_EQ(SqliteStore(folder).All(), expected);
    // If kept held only Cats, there must be three rows now. A table whose key is not unique would
    // have gained rows with every commit.
    EXPECT_EQ(RowsIn(folder / "settings.db"), std::ssize(expected));
    EXPECT_EQ(fs::exists(folder / "settings.db.broken"), setAside);
    EXPECT_EQ(log.empty(), !setAside);
  }
}

// Returns the first column as text. With several rows the last one wins, and with none the text
// stays empty.
std::string Cell(const fs::path& file, const std::string& select) {
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  const Owned<sqlite3, sqlite3_close> owner(database);
  std::string cell;
  sqlite3_exec(
      database, select.c_str(),
      [](void* text, int, char** values, char**) { return *static_cast<std::string*>(text) = values[0], 0; }, &cell,
      nullptr);
  return cell;
}

// A played save, as the game leaves it when it ends.
const Store::Values Played = {{"STAR", 620},
                              {"RUBY", 900},
                              {"Cats", R"({"Rows":[{"Cat":1,"Level":2,"Count":24}]})" + std::string(3000, ' ')},
                              {"Deck", R"({"SelectedCats":[1,2,3,4],"Equipment":3})"}};

// The store closes when this returns, so callers can change the file's bytes with no connection of
// their own process in the way.
void WritePlayed(const fs::path& folder) {
  SqliteStore store(folder);
  for (const auto& [key, value] : Played) {
    if (const auto* text = std::get_if<std::string>(&value)) store.SetString(key, *text);
    if (const auto* number = std::get_if<int64_t>(&value)) store.SetInt(key, static_cast<int>(*number));
  }
  ASSERT_TRUE(store.Commit());
}

// 64 bytes from the head of the page of the table's key index, as a failing disk may leave them. Every row still
// reads, but no write can find its key.
void GarbleKeyIndex(const fs::path& file) {
  // SQLite makes an index by itself for a text primary key, and its root page is listed in
  // sqlite_master. The query expects that to be the one index in the file.
  const int64_t page = std::stoll(Cell(file, "PRAGMA page_size")),
                index = std::stoll(Cell(file, "SELECT rootpage FROM sqlite_master WHERE type = 'index'"));
  // Opened for reading as well as writing, because an output stream alone would empty the file
  // first.
  std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
  // SQLite counts pages from 1, so with pages of 4096 bytes root page 3 begins at 2 * 4096 = 8192.
  bytes.seekp((index - 1) * page);
  bytes << std::string(64, '\xA5');
}

// Undoes what a case set up, when the case ends.
struct Undo {
  std::function<void()> Action;
  ~Undo() { Action(); }
};

// Root may write any file and folder, so there the case opens the save as a player, who may not.
std::shared_ptr<void> AsAPlayer(const fs::path& folder) {
  constexpr uid_t nobody = 65534;
  if (geteuid() != 0) return nullptr;
  // Root stays the saved user, to come back.
  if (chown(folder.c_str(), nobody, nobody) != 0 || setresuid(nobody, nobody, -1) != 0) {
    throw std::system_error(errno, std::generic_category());
  }
  return std::make_shared<Undo>([] { EXPECT_EQ(setresuid(0, 0, -1), 0); });
}

// Another program in the middle of a change to the whole file.
std::shared_ptr<void> LockedByAnotherProgram(const fs::path& file) {
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  const std::shared_ptr<sqlite3> owner(database, sqlite3_close);
  EXPECT_EQ(sqlite3_exec(database, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
            SQLITE_OK);
  return owner;
}

// Every way that opening a save can end: the save as it is, set aside with what could be read of it, or the game
// stops. Each says which in one line, and only what it did.
TEST_F(SqliteStoreTest, EachWayOfOpeningASaveEndsAsItSays) {
  enum class EOutcome { AsItIs, SetAside, Stops };
  const std::string file = (folder / "settings.db").string(), aside = file + ".broken";
  // Either name fits the usual limit of 255 bytes for one name, but together they make a path of
  // more than 500.
  const fs::path deep = fs::path(std::string(250, 'a')) / std::string(250, 'b'), long150 = std::string(150, 'l');
  const std::string longAside = (folder / long150 / "settings.db.broken").string();
  const std::string sound =
      "CREATE TABLE settings(key TEXT PRIMARY KEY, value); INSERT INTO settings VALUES('STAR', 5);";
  const struct {
    std::string Name;
    // Returns a handle to whatever must still hold while the store opens, such as a lock or
    // another user, or null if the files alone make the case.
    std::function<std::shared_ptr<void>()> Prepare;
    EOutcome Outcome;
    // The text of the exception if the outcome is Stops, the single line in the log if it is
    // SetAside, and empty for AsItIs.
    std::string Line;
    Store::Values Kept;
    fs::path Within;  // the folder to open, if not the test's own
  } cases[] = {
      {"a folder that cannot be written",
       [&] {
         // Nothing can be created in the folder then, so it stays empty and the next case can
         // still remove it.
         fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
         return AsAPlayer(folder);
       },
       EOutcome::Stops, "Cannot write to the save folder " + folder.string() + ": Permission denied"},
      {"a save in use by another copy", [&] { return std::make_shared<SqliteStore>(folder); }, EOutcome::Stops,
       "Another copy of the game is using the save in " + folder.string()},
      {"no database",
       [&] {
         std::ofstream(file) << "garbage";
         return nullptr;
       },
       EOutcome::SetAside, "The save cannot be read; it is kept as " + aside + " and a new game begins"},
      {"no database in a folder with a long name",
       [&] {
         fs::create_directories(folder / long150);
         std::ofstream(folder / long150 / "settings.db") << "garbage";
         return nullptr;
       },
       EOutcome::SetAside,
       "The save cannot be read; it is kept as " + Log::CutInTheMiddle(longAside, 129) + " and a new game begins",
       {},
       long150},
      {"a key index found damaged",
       [&] {
         WritePlayed(folder);
         // The rows still read, so all of Played must reach the new file although the old one can
         // take no write.
         GarbleKeyIndex(file);
         return nullptr;
       },
       EOutcome::SetAside,
       "The save cannot be used as it is; it is kept as " + aside + " and what it held goes on in a new one", Played},
      {"another program's database",
       [&] {
         RunSql(file, "CREATE TABLE scores(name TEXT, points); INSERT INTO scores VALUES('STAR', 5);");
         return nullptr;
       },
       EOutcome::SetAside,
       "The save holds another program's tables and not the game's; it is kept as " + aside + " and a new game begins"},
      {"a table of another shape",
       [&] {
         RunSql(file, "CREATE TABLE settings(key, value); INSERT INTO settings VALUES('STAR', 5);");
         return nullptr;
       },
       EOutcome::SetAside,
       "The save cannot be used as it is; it is kept as " + aside + " and what it held goes on in a new one",
       {{"STAR", 5}}},
      {"a read-only save",
       [&] {
         {
           SqliteStore made(folder);
           made.SetInt("STAR", 5);
           EXPECT_TRUE(made.Commit());
         }
         // Everyone may read the file, so a player can still copy its rows when root owns it. The
         // folder stays writable, which is what moving the file aside needs.
         fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         return AsAPlayer(folder);
       },
       EOutcome::SetAside,
       "The save cannot be used as it is; it is kept as " + aside + " and what it held goes on in a new one",
       {{"STAR", 5}}},
      {"a link to a save elsewhere",
       [&] {
         fs::create_directories(folder / "elsewhere");
         RunSql(folder / "elsewhere" / "kept.db", sound);
         // The link leads to a sound save, so it is followed and used, and no copy is set aside.
         fs::create_symlink(folder / "elsewhere" / "kept.db", file);
         return nullptr;
       },
       EOutcome::AsItIs,
       "",
       {{"STAR", 5}}},
      {"a link to a file that was removed with its folder",
       [&] {
         // The folder "elsewhere" is not made in this case, so SQLite could not create the file at
         // the link's end either.
         fs::create_symlink(folder / "elsewhere" / "removed.db", file);
         return nullptr;
       },
       EOutcome::SetAside,
       "The save is a link to " + (folder / "elsewhere" / "removed.db").string() +
           ", which cannot be found; the link is kept as " + aside + " and a new game begins"},
      {"a link to a link whose end is missing",
       [&] {
         // A relative target is looked up from the link's own folder. The message must name the
         // far end of the chain and not middle.db.
         fs::create_symlink("middle.db", file);
         fs::create_symlink(folder / "elsewhere" / "removed.db", folder / "middle.db");
         return nullptr;
       },
       EOutcome::SetAside,
       "The save is a link to " + (folder / "elsewhere" / "removed.db").string() +
           ", which cannot be found; the link is kept as " + aside + " and a new game begins"},
      {"a link to itself",
       [&] {
         // Following this link never arrives anywhere, so the message can name no other end than
         // the link itself.
         fs::create_symlink(file, file);
         return nullptr;
       },
       EOutcome::SetAside,
       "The save is a link to " + file + ", which cannot be found; the link is kept as " + aside +
           " and a new game begins"},
      {"a file that another program holds",
       [&] {
         RunSql(file, sound);
         return LockedByAnotherProgram(file);
       },
       EOutcome::Stops, "Cannot use the save " + file + ": database is locked"},
      {"a disk that takes no more",
       [&] {
         LimitFileSize(1);
         // The limit holds for the whole process, so the handle lifts it again before the checks
         // below.
         return std::make_shared<Undo>([] { LimitFileSize(RLIM_INFINITY); });
       },
       EOutcome::Stops, "Cannot use the save " + file + ": disk I/O error"},
      {"a name longer than SQLite takes",
       [] { return nullptr; },
       EOutcome::Stops,
       "Cannot use the save " + (folder / deep / "settings.db").string() + ": unable to open database file",
       {},
       deep},
  };
  for (const auto& [name, prepare, outcome, line, kept, within] : cases) {
    SCOPED_TRACE(name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    log.clear();
    // Declared outside the block so that the store outlives the prepared condition.
    std::optional<SqliteStore> store;
    std::string stop;
    {
      // Released at the end of the block: opening must meet the lock, limit or other user, but the
      // checks and the commit after it must not. It is prepared outside the try, so that a failed
      // setup is not taken for the store's refusal.
      const std::shared_ptr<void> held = prepare();
      try {
        store.emplace(within.empty() ? folder : folder / within);
      } catch (const std::runtime_error& error) {
        stop = error.what();
      }
    }
    // For the other outcomes this expects an empty text, which shows that opening did not throw.
    EXPECT_EQ(stop, outcome == EOutcome::Stops ? line : "");
    EXPECT_EQ(log, outcome == EOutcome::SetAside ? std::vector{line} : std::vector<std::string>{});
    // The long folder name is the tight case: 9 characters of prefix, 39 of text, 129 of shortened
    // path and 22 of text make 199.
    EXPECT_TRUE(outcome != EOutcome::SetAside || std::string("warning: ").append(line).size() < 200);
    const fs::path opened = within.empty() ? folder : folder / within;
    // Asks about the link itself, because a dead link that was set aside would not exist to a
    // check that follows it.
    EXPECT_EQ(fs::exists(fs::symlink_status(opened / "settings.db.broken")), outcome == EOutcome::SetAside);
    if (!store) continue;
    EXPECT_EQ(store->All(), kept);
    // An opened save must also take a write, whether it is the old file or a new one.
    store->SetInt("RUBY", 1);
    EXPECT_TRUE(store->Commit());
  }
}

// A played save that a write finds damaged is set aside, and all that the game holds goes on in a new file at once.
TEST_F(SqliteStoreTest, AWriteThatMeetsADamagedSaveSetsItAsideAndKeepsAllThatTheGameHolds) {
  const fs::path file = folder / "settings.db";
  WritePlayed(folder);
  Store::Values held;
  {
    SqliteStore store(folder);
    // Damaged under the running game: another connection's change makes it read the file again.
    GarbleKeyIndex(file);
    RunSql(file, "PRAGMA user_version = 1");
    store.SetInt("STAR", 720);
    // This write meets the damaged index. It still reports success, because the values went into
    // the new file within the same call.
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(store.Trouble(), Store::ETrouble::None);
    // A second change shows that the store has moved to the new file for good, and the log below
    // must still hold a single line.
    store.SetInt("RUBY", 950);
    EXPECT_TRUE(store.Commit());
    held = store.All();
  }
  EXPECT_THAT(log, ElementsAre("The save was found damaged; it is kept as " + file.string() +
                               ".broken and all that the game holds goes on in a new one"));
  EXPECT_EQ(held.at("STAR"), Store::Value{720});
  EXPECT_EQ(SqliteStore(folder).All(), held);
  // The file set aside is the damaged one and not a repaired copy.
  EXPECT_THAT(Cell(file.string() + ".broken", "PRAGMA quick_check(1)"), testing::Not("ok"));
  // No half-made file may be left beside the save.
  EXPECT_FALSE(fs::exists(file.string() + ".new"));
}

// Neither one that stands in the save's place, nor one whose log SQLite took for the save's.
TEST_F(SqliteStoreTest, NeverWritesIntoAnotherProgramsDatabase) {
  const fs::path file = folder / "settings.db", other = folder / "other" / "scores.db";
  const std::function<void()> ways[] = {
      [&] { RunSql(file, "CREATE TABLE scores(name TEXT, points); INSERT INTO scores VALUES('STAR', 5);"); },
      [&] {
        WritePlayed(folder);
        sqlite3* database = nullptr;
        sqlite3_open(other.c_str(), &database);
        const Owned<sqlite3, sqlite3_close> owner(database);
        // Its log holds the whole file while the connection is open.
        const char* sql =
            "PRAGMA journal_mode = WAL; CREATE TABLE scores(name TEXT, points); INSERT INTO scores VALUES(1, 5)";
        ASSERT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        // SQLite finds a database's log by its name with "-wal" added, so this copy passes for the
        // save's own. It has to be made before the owner closes, since the last connection to
        // close normally writes the log back and deletes it.
        fs::copy_file(other.string() + "-wal", file.string() + "-wal");
      },
  };
  for (const auto& prepare : ways) {
    // The distance from the start of the array, 0 or 1, names the case in a failure.
    SCOPED_TRACE(&prepare - ways);
    fs::remove_all(folder);
    fs::create_directories(folder / "other");
    log.clear();
    prepare();
    SqliteStore store(folder);
    EXPECT_TRUE(store.All().empty());
    EXPECT_THAT(log, ElementsAre(HasSubstr("another program's tables")));
    // Looks for a settings table in the other program's file, where the store would have left one
    // had it begun to write there.
    EXPECT_EQ(Cell(file.string() + ".broken", "SELECT count(*) FROM sqlite_master WHERE name = 'settings'"), "0");
  }
}

TEST_F(SqliteStoreTest, RefusesASecondCopyUntilTheFirstEnds) {
  // An optional, so that the first copy can be ended in the middle of the test.
  std::optional<SqliteStore> first(folder);
  EXPECT_THAT([&] { SqliteStore{folder}; }, ThrowsMessage<std::runtime_error>(HasSubstr("Another copy")));
  first.reset();
  EXPECT_NO_THROW(SqliteStore{folder});
}

TEST_F(SqliteStoreTest, RetriesACommitThatFoundTheDiskFull) {
  {
    SqliteStore store(folder);
    // The store is already open, so the limit strikes its commits and not its opening.
    LimitFileSize(1);
    store.SetInt("RUBY", 10);
    // The results are kept until the limit is lifted, because it would also stop the test's own
    // report if that goes to a file.
    const bool first = store.Commit();
    store.SetString("Cats", "bought");
    const bool second = store.Commit();
    LimitFileSize(RLIM_INFINITY);

    EXPECT_FALSE(first || second);
    // Two failed commits make one complaint, so a game that saves often does not fill the log.
    EXPECT_THAT(log, ElementsAre(HasSubstr("Cannot save")));
    // Nothing was set since the failures, so this commit must still carry both values that they
    // left unsaved.
    EXPECT_TRUE(store.Commit());
  }
  EXPECT_EQ(SqliteStore(folder).All(), (Store::Values{{"RUBY", 10}, {"Cats", "bought"}}));
}

// Runs in the forked child until it is killed. Each commit writes three values that follow from
// one number, so a mixture of two frames would show. The long record makes a commit large enough
// to be caught halfway.
[[noreturn]] void BuyForever(const fs::path& folder, int report) {
  SqliteStore store(folder);
  // Goes on from the number in the save, so the rounds build on one file.
  for (int bought = store.GetInt("bought") + 1;; ++bought) {
    store.SetInt("bought", bought);
    store.SetString("record", std::string(20000, static_cast<char>('a' + bought % 26)));
    store.SetInt("spent", 10 * bought);
    // The number is reported only after its commit succeeded, so whatever the parent reads has to
    // be in the save.
    if (!store.Commit() || write(report, &bought, sizeof bought) < 0) std::abort();
  }
}

TEST_F(SqliteStoreTest, AKillLeavesWholeFramesAndLosesNoneThatWasCommitted) {
  for (int round = 0; round < 12; ++round) {
    int reports[2], committed = 0;
    ASSERT_EQ(pipe(reports), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) BuyForever(folder, reports[1]);
    // While the parent held this end open, the reading loop below would never see the end of the
    // pipe and would wait forever.
    close(reports[1]);
    // Waits for the first commit of this round, so that the kill cannot come before anything was
    // saved.
    ASSERT_GT(read(reports[0], &committed, sizeof committed), 0);
    // The kill comes later each round, from 0 to 11 * 730 = 8030 microseconds, to strike at
    // different moments of a commit.
    std::this_thread::sleep_for(std::chrono::microseconds(730 * round));
    kill(game, SIGKILL);
    // Waits until the child is really gone, since its hold on the save would otherwise refuse the
    // store below.
    waitpid(game, nullptr, 0);
    while (read(reports[0], &committed, sizeof committed) > 0) continue;
    close(reports[0]);

    const SqliteStore store(folder);
    const int bought = store.GetInt("bought");
    // The save may be ahead of the last report, if the kill fell between a commit and its message.
    EXPECT_GE(bought, committed);
    EXPECT_EQ(store.GetInt("spent"), 10 * bought);
    // The letter follows from the number: 27 gives 27 % 26 = 1, which is 'b'. EXPECT_TRUE avoids
    // printing 20000 characters twice.
    EXPECT_TRUE(store.GetString("record") == std::string(20000, static_cast<char>('a' + bought % 26)));
  }
}

}  // namespace
}  // namespace glimmora
