/*
 * Reads counts and chest names that stand under keys of their own and brings them into the type
 * that the game expects. LoadCount passes a number through, converts whole numbers held as text or
 * bytes, and turns the rest into 0. LoadDebts runs it over the owed counts and then treats the
 * list of boss chests by itself. Where a value cannot be used in full, KeepDamagedCopy has to run
 * before the key is overwritten, since it copies from the key itself.
 */
#include "game/progress/StoredValues.h"

#include <optional>
#include <sstream>

#include "engine/math/Math.h"
#include "engine/services/Log.h"
#include "engine/services/Store.h"
#include "framework/core/Format.h"
#include "framework/save/JsonReader.h"
#include "game/common/Enums.h"
#include "game/progress/DebtKeys.h"

namespace glimmora::StoredValues {
namespace {

constexpr const char* OwedCounts[] = {DebtKeys::PackageChests, DebtKeys::FreeChests, DebtKeys::NextBattleBuff,
                                      DebtKeys::RoyalChestKeys};
constexpr const char* OwedBossChests = DebtKeys::BossChests;

// Null means that the key is absent. Otherwise the pointer refers to the store's own entry, not to
// a copy.
const Store::Value* Stored(const std::string& key) {
  const auto found = Store::Get().All().find(key);
  return found == Store::Get().All().end() ? nullptr : &found->second;
}

// Why a text gives no count, or none when it gives `count`.
const char* ReadWholeNumber(const std::string& text, int& count) {
  try {
    // A whole number that fits int64_t is no fault even if it exceeds int, such as 3000000000;
    // Saturate fits it into the count.
    count = Saturate<int>(static_cast<double>(FromJson<int64_t>(text, EJsonMode::Strict)));
    return nullptr;
  } catch (const JsonFormatError&) {
  }
  // Takes one token of the given kind and accepts it only if nothing follows, so 12x passes as
  // neither kind.
  const auto isOnly = [&text](std::string_view (JsonScanner::*take)()) {
    JsonScanner number(text, false);
    try {
      (number.*take)();
      return number.AtEnd();
    } catch (const JsonFormatError&) {
      return false;
    }
  };
  // The int64_t read has failed by now, so a text that is an integer and nothing else was too
  // large for it. A text such as 1.5 fails this test and passes the next.
  if (isOnly(&JsonScanner::TakeInteger)) return "too large a number";
  return isOnly(&JsonScanner::TakeNumber) ? "not a whole number" : "not a number";
}

// The names of chests among them, or none if all are.
std::optional<std::string> LeaveOutUnknownChests(const std::string& names) {
  std::string known;
  bool leftOut = false;
  std::istringstream words(names);
  for (std::string name; words >> name;) {
    if (ParseEnum<EChest>(name)) {
      known += (known.empty() ? "" : " ") + name;
    } else {
      leftOut = true;
    }
  }
  // With no name left out the caller gets none and keeps the text as it was, spacing included.
  return leftOut ? std::optional(known) : std::nullopt;
}

}  // namespace

std::string KeepDamagedCopy(const std::string& key) {
  // The key must exist, since at() throws otherwise; the callers here have all found a value under
  // it before.
  const Store::Value& damaged = Store::Get().All().at(key);
  std::string name = key + ".damaged";
  for (int copy = 2; const Store::Value* kept = Stored(name); ++copy) {
    // The same damage met at a later load finds its earlier copy, so the store does not grow with
    // each start.
    if (*kept == damaged) return name;
    name = Format("{0}.damaged{1}", key, copy);
  }
  Store::Get().Copy(key, name);
  return name;
}

int LoadCount(const std::string& key, Repairs& repairs) {
  const Store::Value* stored = Stored(key);
  const auto* bytes = stored ? std::get_if<Store::Bytes>(stored) : nullptr;
  const auto* text = stored ? std::get_if<std::string>(stored) : nullptr;
  // An absent key and a value that is already a number both end here, with nothing written and no
  // repair counted.
  if (!bytes && !text) return Store::Get().GetInt(key);

  // Stays 0 on a fault, because ReadWholeNumber assigns it only when the parse succeeds.
  int count = 0;
  if (const char* fault = ReadWholeNumber(bytes ? bytes->Held : *text, count)) {
    Log::BriefError(
        Format("The stored {0} is {1} and counts as 0; it is kept as {2}", key, fault, KeepDamagedCopy(key)));
  } else {
    repairs.Count(Format("{0} written as {1}", key, bytes ? "bytes" : "text"));
  }
  // Replaces the value that the pointers above refer to, so it comes after their last use and
  // after the damaged copy is made.
  Store::Get().SetInt(key, count);
  Store::Get().Flush();
  return count;
}

void LoadDebts(Repairs& repairs) {
  for (const char* key : OwedCounts) {
    if (Stored(key)) LoadCount(key, repairs);
  }
  const Store::Value* names = Stored(OwedBossChests);
  if (!names) return;
  if (std::holds_alternative<Store::Bytes>(*names)) {
    repairs.Count(Format("{0} written as bytes", OwedBossChests));
  } else if (!std::holds_alternative<std::string>(*names)) {
    Log::BriefError(Format("The stored {0} is a number, not the names of chests, and owes none; it is kept as {1}",
                           OwedBossChests, KeepDamagedCopy(OwedBossChests)));
  }
  std::string owed = Store::Get().GetString(OwedBossChests);
  if (const auto known = LeaveOutUnknownChests(owed)) {
    Log::BriefError(Format("The stored {0} names chests that the game lacks, which owe nothing; it is kept as {1}",
                           OwedBossChests, KeepDamagedCopy(OwedBossChests)));
    owed = *known;
  }
  // Written back if a name was dropped or the value was not text to begin with; a text whose names
  // are all known is left alone.
  if (owed != Store::Get().GetString(OwedBossChests) || !std::holds_alternative<std::string>(*names)) {
    Store::Get().SetString(OwedBossChests, owed);
  }
}

}  // namespace glimmora::StoredValues
