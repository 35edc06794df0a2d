#include "framework/save/JsonReader.h"

#include <algorithm>

#include "engine/services/Log.h"
#include "framework/core/DateText.h"
#include "framework/core/Format.h"
#include "framework/save/JsonSetAside.h"

namespace glimmora {
namespace {

// Thrown where the structure of the text breaks, so that nothing after it can be read: no level above tries again.
struct JsonUnreadableRest : JsonFormatError {
  using JsonFormatError::JsonFormatError;
};

}  // namespace

JsonReader::JsonReader(std::string_view text, EJsonMode mode)
    : JsonScanner(text, mode != EJsonMode::Salvage), mode(mode) {
  if (mode == EJsonMode::Salvage) SkipByteOrderMark();
}

void JsonReader::ReadRecord(const JsonKeyList& keys, std::initializer_list<Field> fields, std::string_view required) {
  const std::string recordPath = path;
  // The record itself and its rows, with all that a row holds, set their members aside one by one; a member of
  // another part that cannot be read sets the part aside.
  const bool setsAside = mode == EJsonMode::Salvage && (recordPath.empty() || inRow);
  const size_t requiredIndex = std::ranges::find(keys, required) - keys.begin();
  std::vector<bool> given(keys.size());
  size_t members = 0;
  bool named = false, requiredSetAside = false;
  Expect("{");
  while (!IsNext("}")) {
    ++members;
    const size_t setAsideBefore = setAsideCount;
    size_t index = keys.size();
    const auto readMember = [&] { index = ReadMember(keys, fields, given, setsAside); };
    setsAside ? ReadOrSetAside(readMember, [this] { SkipPair(); }) : readMember();
    named = named || index < keys.size();
    if (!required.empty() && index == requiredIndex && !given[index] && setAsideCount != setAsideBefore) {
      requiredSetAside = true;
    }
    path = recordPath;
    if (!Take(",")) break;
  }
  Expect("}");
  // Such as another record's text stored under this one's key: nothing of it can be kept.
  if (setsAside && recordPath.empty() && members > 0 && !named) Fail("names nothing that the record holds");
  if (!required.empty() && !given.at(requiredIndex)) LacksRequired(Format("no \"{0}\"", required), requiredSetAside);
}

void JsonReader::LacksRequired(const std::string& reason, bool told) {
  if (!inRow) Fail(reason);
  // The row has been read to its end: it is left out from there, without a second look.
  if (!told) SetAside(reason);
  rowLeftOut = true;
}

bool JsonReader::TakeRowLeftOut() { return std::exchange(rowLeftOut, false); }

size_t JsonReader::ReadMember(const JsonKeyList& keys, std::initializer_list<Field> fields, std::vector<bool>& given,
                              bool setsAside) {
  const std::string key = TakeString();
  Expect(":");
  const size_t index = std::ranges::find(keys, key) - keys.begin();
  if (index >= fields.size()) {
    if (mode == EJsonMode::Strict) Fail(Format("unknown key \"{0}\"", key));
    SkipValue();
    return keys.size();
  }
  path += path.empty() ? key : '.' + key;
  if (given[index] && mode != EJsonMode::Lenient) {
    if (mode == EJsonMode::Strict) Fail("key given twice");
    SetAside("given twice");
    SkipValue();
    return index;
  }
  const Field& field = std::data(fields)[index];
  given[index] = (setsAside ? field.ReadOrKeep : field.Read)(*this, field.Target);
  return index;
}

void JsonReader::ReadItems(std::string_view open, std::string_view close, const std::function<void()>& readItem) {
  Expect(open);
  if (Take(close)) return;
  const std::string listPath = path;
  size_t index = 0;
  const bool pairs = open == "{";
  const bool outerInRow = inRow, outerRowLeftOut = rowLeftOut;
  do {
    path += '[' + std::to_string(index++) + ']';
    // When salvaging, the elements of a list are rows.
    inRow = outerInRow || (!pairs && mode == EJsonMode::Salvage);
    rowLeftOut = false;
    ReadOrSetAside(readItem, [this, pairs] { pairs ? SkipPair() : SkipValue(); });
    path = listPath;
  } while (Take(","));
  inRow = outerInRow;
  rowLeftOut = outerRowLeftOut;
  Expect(close);
}

void JsonReader::ReadOrSetAside(const std::function<void()>& read, const std::function<void()>& skip) {
  if (mode != EJsonMode::Salvage) return read();
  const std::string_view start = Mark();
  const std::string startPath = path;
  const size_t setAsideBefore = setAsideCount;
  try {
    read();
  } catch (const JsonUnreadableRest&) {
    throw;
  } catch (const JsonFormatError& error) {
    // What has been set aside inside has been looked at twice already. Nothing but a break in the structure fails a
    // part after that, and stepping over the part would stop at the same break.
    if (setAsideCount != setAsideBefore) throw JsonUnreadableRest(error.what());
    Rewind(start);
    path = startPath;
    try {
      skip();
    } catch (const JsonUnreadableRest&) {
      throw;
    } catch (const JsonFormatError& unreadable) {
      throw JsonUnreadableRest(unreadable.what());
    }
    ++setAsideCount;
    JsonSetAside::Note(error.what());
  }
}

void JsonReader::SkipValue() {
  if (mode != EJsonMode::Salvage) return JsonScanner::SkipValue();
  try {
    JsonScanner::SkipValue();
  } catch (const JsonFormatError& error) {
    throw JsonUnreadableRest(error.what());
  }
}

void JsonReader::SkipPair() {
  SkipValue();
  Expect(":");
  SkipValue();
}

void JsonReader::SetAside(const std::string& reason) {
  ++setAsideCount;
  JsonSetAside::Note(Describe(reason));
}

int JsonReader::ReadEnum(const EnumMembers& members) {
  const std::string name = TakeString();
  if (const std::optional<int> value = members.ValueOf(name)) return *value;

  int number = 0;
  const char* end = name.data() + name.size();
  const auto parsed = std::from_chars(name.data(), end, number);
  if (mode == EJsonMode::Strict || parsed.ec != std::errc() || parsed.ptr != end) {
    Fail(Format("unknown member \"{0}\"", name));
  }
  return number;
}

bool JsonReader::SkipStrayNull() {
  if (mode == EJsonMode::Strict || !TakeWord("null")) return false;
  if (mode == EJsonMode::Salvage) {
    JsonSetAside::NoteNull();
  } else {
    Log::Warning("Left out a null at " + path);
  }
  return true;
}

void JsonReader::Finish() {
  if (mode == EJsonMode::Strict && !AtEnd()) Fail("text after the end");
}

void ReadJson(JsonReader& reader, bool& value) {
  value = reader.TakeWord("true");
  if (!value && !reader.TakeWord("false")) reader.Fail("expected true or false");
}

void ReadJson(JsonReader& reader, float& value) { value = reader.ParseNumber<float>(reader.TakeNumber()); }

void ReadJson(JsonReader& reader, std::string& value) { value = reader.TakeString(); }

void ReadJson(JsonReader& reader, DateTime& value) {
  const std::optional<DateTime> date = DateText::Parse(reader.TakeString());
  if (!date) reader.Fail("expected a date as yyyy-MM-dd HH:mm:ss");
  value = *date;
}

}  // namespace glimmora
