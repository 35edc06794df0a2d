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
  // The record itself sets its members aside one by one; a member of a part that cannot be read sets the part aside.
  const bool setsAside = recordPath.empty() && mode == EJsonMode::Salvage;
  std::vector<bool> given(keys.size());
  Expect("{");
  while (!IsNext("}")) {
    if (setsAside) {
      ReadOrSetAside([&] { ReadMember(keys, fields, given, true); }, [this] { SkipPair(); });
    } else {
      ReadMember(keys, fields, given, false);
    }
    path = recordPath;
    if (!Take(",")) break;
  }
  Expect("}");
  if (!required.empty() && !given.at(std::ranges::find(keys, required) - keys.begin())) {
    Fail(Format("no \"{0}\"", required));
  }
}

void JsonReader::ReadMember(const JsonKeyList& keys, std::initializer_list<Field> fields, std::vector<bool>& given,
                            bool setsAside) {
  const std::string key = TakeString();
  Expect(":");
  const size_t index = std::ranges::find(keys, key) - keys.begin();
  if (index >= fields.size()) {
    if (mode == EJsonMode::Strict) Fail(Format("unknown key \"{0}\"", key));
    return SkipValue();
  }
  path += path.empty() ? key : '.' + key;
  if (given[index] && mode != EJsonMode::Lenient) {
    if (mode == EJsonMode::Strict) Fail("key given twice");
    SetAside("given twice");
    return SkipValue();
  }
  const Field& field = std::data(fields)[index];
  given[index] = (setsAside ? field.ReadOrKeep : field.Read)(*this, field.Target);
}

void JsonReader::ReadItems(std::string_view open, std::string_view close, const std::function<void()>& readItem) {
  Expect(open);
  if (Take(close)) return;
  const std::string listPath = path;
  size_t index = 0;
  const bool pairs = open == "{";
  do {
    path += '[' + std::to_string(index++) + ']';
    ReadOrSetAside(readItem, [this, pairs] { pairs ? SkipPair() : SkipValue(); });
    path = listPath;
  } while (Take(","));
  Expect(close);
}

void JsonReader::ReadOrSetAside(const std::function<void()>& read, const std::function<void()>& skip) {
  if (mode != EJsonMode::Salvage) return read();
  const std::string_view start = Mark();
  const std::string startPath = path;
  try {
    read();
  } catch (const JsonUnreadableRest&) {
    throw;
  } catch (const JsonFormatError& error) {
    Rewind(start);
    path = startPath;
    try {
      skip();
    } catch (const JsonUnreadableRest&) {
      throw;
    } catch (const JsonFormatError& unreadable) {
      throw JsonUnreadableRest(unreadable.what());
    }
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

void JsonReader::SetAside(const std::string& reason) { JsonSetAside::Note(Describe(reason)); }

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
