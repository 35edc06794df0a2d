#include "framework/save/JsonReader.h"

#include <algorithm>

#include "engine/services/Log.h"
#include "framework/core/DateText.h"
#include "framework/core/Format.h"
#include "framework/save/JsonSetAside.h"

namespace glimmora {
namespace {

// Only skipped values need a limit: the others nest no deeper than their types.
constexpr int MaxSkippedDepth = 64;

}  // namespace

void JsonReader::ReadRecord(const JsonKeyList& keys, std::initializer_list<Field> fields) {
  const std::string recordPath = path;
  std::vector<bool> seen(keys.size());
  Expect("{");
  while (!IsNext("}")) {
    const std::string key = TakeString();
    Expect(":");
    const size_t index = std::ranges::find(keys, key) - keys.begin();
    if (index < fields.size()) {
      path += path.empty() ? key : '.' + key;
      if (seen[index] && mode == EJsonMode::Strict) Fail("key given twice");
      seen[index] = true;
      const Field& field = std::data(fields)[index];
      const bool ownMember = recordPath.empty() && mode == EJsonMode::Salvage;
      (ownMember ? field.ReadOrKeep : field.Read)(*this, field.Target);
      path = recordPath;
    } else {
      if (mode == EJsonMode::Strict) Fail(Format("unknown key \"{0}\"", key));
      SkipValue();
    }
    if (!Take(",")) break;
  }
  Expect("}");
}

void JsonReader::ReadItems(std::string_view open, std::string_view close, const std::function<void()>& readItem) {
  Expect(open);
  if (Take(close)) return;
  const std::string listPath = path;
  size_t index = 0;
  const bool pairs = open == "{";
  do {
    path += '[' + std::to_string(index++) + ']';
    ReadOrSetAside(readItem, [this, pairs] {
      SkipValue();
      if (!pairs) return;
      Expect(":");
      SkipValue();
    });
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
  } catch (const JsonFormatError& error) {
    Rewind(start);
    path = startPath;
    try {
      skip();
    } catch (const JsonFormatError&) {
      throw error;
    }
    JsonSetAside::Note(error.what());
  }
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

void JsonReader::SkipValue(int depth) {
  if (depth > MaxSkippedDepth) Fail("nested too deeply");
  if (Take("{")) {
    while (!IsNext("}")) {
      // A map's keys may be bare numbers.
      SkipValue(depth + 1);
      Expect(":");
      SkipValue(depth + 1);
      if (!Take(",")) break;
    }
    Expect("}");
  } else if (IsNext("[")) {
    ReadItems("[", "]", [this, depth] { SkipValue(depth + 1); });
  } else if (IsNext("\"")) {
    TakeString();
  } else if (!Take("null") && !Take("true") && !Take("false")) {
    TakeNumber();
  }
}

bool JsonReader::SkipStrayNull() {
  if (mode == EJsonMode::Strict || !Take("null")) return false;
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
  value = reader.Take("true");
  if (!value && !reader.Take("false")) reader.Fail("expected true or false");
}

void ReadJson(JsonReader& reader, float& value) { value = reader.ParseNumber<float>(reader.TakeNumber()); }

void ReadJson(JsonReader& reader, std::string& value) { value = reader.TakeString(); }

void ReadJson(JsonReader& reader, DateTime& value) {
  const std::optional<DateTime> date = DateText::Parse(reader.TakeString());
  if (!date) reader.Fail("expected a date as yyyy-MM-dd HH:mm:ss");
  value = *date;
}

}  // namespace glimmora
