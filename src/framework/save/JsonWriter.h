#pragma once

#include <optional>
#include <string>

#include "engine/services/Clock.h"
#include "framework/core/Enum.h"
#include "framework/save/JsonShapes.h"

namespace glimmora {

// Writes the text form of saved records, which must never change. It is compact ASCII, and departs from common JSON in
// that integer keys stand bare and the slash is escaped.
class JsonWriter {
 public:
  const std::string& Text() const { return text; }

  void Write(const std::string& value);
  void Write(DateTime value);
  void Write(float value);
  void Write(bool value) { text += value ? "true" : "false"; }
  void Write(JsonInteger auto value) { text += std::to_string(value); }
  void Write(NamedEnum auto value) { Write(ToString(value)); }

  template <class T>
  void Write(const std::optional<T>& value) {
    if (value) return Write(*value);
    text += "null";
  }

  template <class T>
  void Write(const std::vector<T>& list) {
    text += '[';
    for (const T& element : list) {
      BeginItem();
      Write(element);
    }
    text += ']';
  }

  template <JsonMap T>
  void Write(const T& map) {
    text += '{';
    for (const auto& [key, value] : map) {
      BeginItem();
      Write(key);
      text += ':';
      Write(value);
    }
    text += '}';
  }

  template <JsonRecord T>
  void Write(const T& record) {
    text += '{';
    auto key = JsonKeysOf<T>().begin();
    record.VisitFields([&](const auto&... fields) { ((BeginMember(*key++), Write(fields)), ...); });
    text += '}';
  }

 private:
  void BeginItem();
  void BeginMember(std::string_view key);
  void WriteCharacter(char32_t character);
  void WriteCodeUnit(char32_t unit);

  std::string text;
};

std::string ToJson(const auto& value) {
  JsonWriter writer;
  writer.Write(value);
  return writer.Text();
}

}  // namespace glimmora
