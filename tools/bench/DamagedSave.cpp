#include "DamagedSave.h"

#include <sqlite3.h>

#include <fstream>

#include "platform/Owned.h"
#include "support/RepeatedText.h"

namespace glimmora::figures {
namespace {

// As deep as the parts that damaged saves were seen to hold: one never closed crashed a start, one closed gave a
// logged line of thousands of characters.
constexpr int UnclosedDepth = 400'000, ClosedDepth = 1'000;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// An unknown member in place of the closing brace, with lists that open again and again.
std::string NeverClosed(const std::string& text) {
  return std::string(ByteOrderMark) + text.substr(0, text.size() - 1) + R"(,"x":)" + Repeated(UnclosedDepth, "[");
}

// `repeated` names a member of the record, which is given again after it.
std::string DamagedWithin(std::string text, const std::string& repeated) {
  // The first letter of the last text, with its top bit flipped.
  const size_t lastText = text.rfind('"', text.rfind('"') - 1) + 1;
  text[lastText] = static_cast<char>(text[lastText] ^ 0x80);
  text.insert(text.size() - 1, ",\"" + repeated + "\":[]");
  text.insert(1, R"("x":)" + Nested(ClosedDepth, "[", "]") + R"(,"y":)" + Nested(ClosedDepth, R"({"a":)", "}") + ",");
  return std::string(ByteOrderMark) + text;
}

int64_t Number(sqlite3* database, const char* select) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, select, -1, &statement, nullptr);
  const Owned<sqlite3_stmt, sqlite3_finalize> owner(statement);
  if (sqlite3_step(statement) != SQLITE_ROW) throw std::runtime_error(sqlite3_errmsg(database));
  return sqlite3_column_int64(statement, 0);
}

}  // namespace

void GarbleKeyIndex(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / "settings.db";
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  Owned<sqlite3, sqlite3_close> owner(database);
  const int64_t offset = (Number(database, "SELECT rootpage FROM sqlite_master WHERE type = 'index'") - 1) *
                         Number(database, "PRAGMA page_size");
  owner.reset();
  std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
  bytes.seekp(offset);
  bytes << std::string(64, '\x5A');
}

Store::Values Damaged(Store::Values save) {
  const std::pair<const char*, const char*> records[] = {
      {"Cats", "Rows"}, {"Equipments", "Rows"}, {"Deck", "SelectedCats"}, {"Stage", "ListStageSetupData"}};
  for (const auto& [key, repeated] : records) {
    std::string& text = std::get<std::string>(save.at(key));
    text = DamagedWithin(text, repeated);
  }
  std::string& shop = std::get<std::string>(save.at("Shop"));
  shop = NeverClosed(shop);
  return save;
}

}  // namespace glimmora::figures
