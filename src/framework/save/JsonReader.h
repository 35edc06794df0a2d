#pragma once

#include <charconv>
#include <functional>
#include <initializer_list>
#include <optional>

#include "engine/services/Clock.h"
#include "framework/core/Enum.h"
#include "framework/save/JsonScanner.h"
#include "framework/save/JsonShapes.h"

namespace glimmora {

enum class EJsonMode {
  // For what other builds and other programs wrote: unknown keys are skipped, an enumeration may be given by number,
  // and a null where none belongs is logged and left out.
  Lenient,
  // For what we author: all of those are errors, as are a key given twice and text after the end.
  Strict,
  // For saves: as lenient, and an element, a pair or a member of the record itself that cannot be read is set aside
  // (`JsonSetAside`) while the rest is read, as long as the text around it can be read.
  Salvage,
};

// Reads the structure of a JSON text. Values are read by the overloads of `ReadJson`, to which any type may add its
// own: `void ReadJson(JsonReader&, TextKey&)`, calling `Fail` on a value that it cannot use.
class JsonReader : public JsonScanner {
 public:
  // One field of the record being read.
  struct Field {
    template <class T>
    explicit Field(T* field)
        : Target(field),
          Read([](JsonReader& reader, void* target) { reader.ReadUnlessNull(*static_cast<T*>(target)); }),
          ReadOrKeep([](JsonReader& reader, void* target) {
            T& value = *static_cast<T*>(target);
            T kept = value;
            reader.ReadOrSetAside([&] { reader.ReadUnlessNull(value); },
                                  [&] {
                                    value = std::move(kept);
                                    reader.SkipValue();
                                  });
          }) {}

    void* Target;
    void (*Read)(JsonReader&, void*);
    // Leaves the field as it was when its value is set aside.
    void (*ReadOrKeep)(JsonReader&, void*);
  };

  JsonReader(std::string_view text, EJsonMode mode) : JsonScanner(text), mode(mode) {}

  void ReadRecord(const JsonKeyList& keys, std::initializer_list<Field> fields);
  // Calls `readItem` for every element of a list or pair of a map.
  void ReadItems(std::string_view open, std::string_view close, const std::function<void()>& readItem);
  int ReadEnum(const EnumMembers& members);
  void SkipValue(int depth = 0);
  // When salvaging, a `read` that fails is undone by `skip` from where it began, and noted; in the other modes it is
  // only read.
  void ReadOrSetAside(const std::function<void()>& read, const std::function<void()>& skip);
  void Finish();

  template <class T>
  T ParseNumber(std::string_view digits) const {
    T number{};
    if (std::from_chars(digits.data(), digits.data() + digits.size(), number).ec != std::errc()) {
      Fail("number out of range");
    }
    return number;
  }

  // Returns whether there was a value.
  template <class T>
  bool ReadUnlessNull(T& value) {
    constexpr bool Nullable = requires { value.has_value(); };
    if (!Nullable && SkipStrayNull()) return false;
    ReadJson(*this, value);
    return true;
  }

 private:
  bool SkipStrayNull();

  EJsonMode mode;
};

void ReadJson(JsonReader& reader, bool& value);
void ReadJson(JsonReader& reader, float& value);
void ReadJson(JsonReader& reader, std::string& value);
void ReadJson(JsonReader& reader, DateTime& value);

template <JsonInteger T>
void ReadJson(JsonReader& reader, T& value) {
  value = reader.ParseNumber<T>(reader.TakeInteger());
}

template <NamedEnum E>
void ReadJson(JsonReader& reader, E& value) {
  value = static_cast<E>(reader.ReadEnum(EnumMembers::Of<E>()));
}

template <class T>
void ReadJson(JsonReader& reader, std::optional<T>& value) {
  value.reset();
  if (!reader.Take("null")) ReadJson(reader, value.emplace());
}

template <class T>
void ReadJson(JsonReader& reader, std::vector<T>& list) {
  list.clear();
  reader.ReadItems("[", "]", [&] {
    T element{};
    if (reader.ReadUnlessNull(element)) list.push_back(std::move(element));
  });
}

template <JsonMap T>
void ReadJson(JsonReader& reader, T& map) {
  map.clear();
  reader.ReadItems("{", "}", [&] {
    typename T::key_type key{};
    typename T::mapped_type value{};
    ReadJson(reader, key);
    if (map.contains(key)) reader.Fail("key given twice");
    reader.Expect(":");
    if (reader.ReadUnlessNull(value)) map.emplace(std::move(key), std::move(value));
  });
}

// Fields that the text does not name keep their values.
template <JsonRecord T>
void ReadJson(JsonReader& reader, T& record) {
  record.VisitFields([&](auto&... fields) { reader.ReadRecord(JsonKeysOf<T>(), {JsonReader::Field(&fields)...}); });
}

// Throws JsonFormatError, and nothing else, on a text that it cannot read.
template <class T>
T FromJson(std::string_view text, EJsonMode mode = EJsonMode::Lenient) {
  JsonReader reader(text, mode);
  T value{};
  ReadJson(reader, value);
  reader.Finish();
  return value;
}

}  // namespace glimmora
