#pragma once

#include <algorithm>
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
  // For saves: as lenient, and an element or a pair at any depth, or a member of the record itself or of a row (an
  // element of a list, with what it holds), that cannot be read is set aside (`JsonSetAside`) while the rest is read,
  // as long as the text around it can be read. A member set aside keeps the value that it had, and an enumeration
  // names nothing, so that the record's repair mends it as it would a number of no member. A row without its
  // `JsonRequired` member is left out whole. Of a key given twice the first is kept and the second set aside: the
  // game writes each key once, so the second is what was added since. A record that names none of its members, such
  // as another record's text, cannot be read. A byte-order mark before the text is passed over.
  Salvage,
};

// A value of the enumeration that no member has.
template <NamedEnum E>
E NoMember() {
  return static_cast<E>(std::ranges::max(EnumMembers::Of<E>().Values()) + 1);
}

// Reads the structure of a JSON text. Values are read by the overloads of `ReadJson`, to which any type may add its
// own: `void ReadJson(JsonReader&, TextKey&)`, calling `Fail` on a value that it cannot use.
class JsonReader : public JsonScanner {
 public:
  // One field of the record being read. Each reads it, and returns whether there was a value.
  struct Field {
    template <class T>
    explicit Field(T* field)
        : Target(field),
          Read([](JsonReader& reader, void* target) { return reader.ReadUnlessNull(*static_cast<T*>(target)); }),
          ReadOrKeep([](JsonReader& reader, void* target) {
            T& value = *static_cast<T*>(target);
            T kept = value;
            bool read = false;
            reader.ReadOrSetAside([&] { read = reader.ReadUnlessNull(value); },
                                  [&] {
                                    value = std::move(kept);
                                    if constexpr (NamedEnum<T>) value = NoMember<T>();
                                    reader.SkipValue();
                                  });
            return read;
          }) {}

    void* Target;
    bool (*Read)(JsonReader&, void*);
    // Leaves the field as it was when its value is set aside, but for an enumeration, which then names nothing.
    bool (*ReadOrKeep)(JsonReader&, void*);
  };

  JsonReader(std::string_view text, EJsonMode mode);

  // A record that names a `required` key cannot be read without a value for it.
  void ReadRecord(const JsonKeyList& keys, std::initializer_list<Field> fields, std::string_view required = {});
  // Calls `readItem` for every element of a list or pair of a map.
  void ReadItems(std::string_view open, std::string_view close, const std::function<void()>& readItem);
  int ReadEnum(const EnumMembers& members);
  // As the scanner's, but when salvaging, a value that cannot be stepped over leaves the rest unreadable.
  void SkipValue();
  // When salvaging, a `read` that fails is undone by `skip` from where it began, and noted; in the other modes it is
  // only read. When `skip` fails too, the rest of the text cannot be read, and reading ends there.
  void ReadOrSetAside(const std::function<void()>& read, const std::function<void()>& skip);
  void Finish();
  // Whether the row just read lacks its required member, and is to be left out.
  bool TakeRowLeftOut();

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
  // Returns the index of the key, or the count of keys for one that the record does not have.
  size_t ReadMember(const JsonKeyList& keys, std::initializer_list<Field> fields, std::vector<bool>& given,
                    bool setsAside);
  // Unless `told` that its required member was set aside, says why.
  void LacksRequired(const std::string& reason, bool told);
  // A key, bare or quoted, and its value.
  void SkipPair();
  void SetAside(const std::string& reason);
  bool SkipStrayNull();

  EJsonMode mode;
  // Inside an element of a list, when salvaging.
  bool inRow = false;
  bool rowLeftOut = false;
  // How many parts have been set aside so far.
  size_t setAsideCount = 0;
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
  if (!reader.TakeWord("null")) ReadJson(reader, value.emplace());
}

template <class T>
void ReadJson(JsonReader& reader, std::vector<T>& list) {
  list.clear();
  reader.ReadItems("[", "]", [&] {
    T element{};
    if (reader.ReadUnlessNull(element) && !reader.TakeRowLeftOut()) list.push_back(std::move(element));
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

// Fields that the text does not name keep their values. A record may name the key without which it cannot be read:
//   static constexpr std::string_view JsonRequired = "Cat";
template <JsonRecord T>
void ReadJson(JsonReader& reader, T& record) {
  std::string_view required;
  if constexpr (requires { T::JsonRequired; }) required = T::JsonRequired;
  record.VisitFields(
      [&](auto&... fields) { reader.ReadRecord(JsonKeysOf<T>(), {JsonReader::Field(&fields)...}, required); });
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
