#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares, at namespace scope, an enumeration that knows its members' names. A value, if given, is a decimal number:
//   GLIMMORA_ENUM(ESide, None = -1, Left, Right);
#define GLIMMORA_ENUM(Name, ...)                                          \
  enum class Name;                                                        \
  constexpr std::string_view DeclarationOf(Name) { return #__VA_ARGS__; } \
  enum class Name { __VA_ARGS__ }

namespace glimmora {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  DeclarationOf(value);
};

// The members of one enumeration, taken from the text of its declaration.
class EnumMembers {
 public:
  template <NamedEnum E>
  static const EnumMembers& Of() {
    static const EnumMembers members(DeclarationOf(E{}));
    return members;
  }

  const std::vector<int>& Values() const { return values; }
  bool Contains(int value) const;
  std::string NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view name) const;

 private:
  explicit EnumMembers(std::string_view declaration);

  std::vector<std::string> names;
  std::vector<int> values;
};

// The member's name, or the decimal number of a value that has none.
template <NamedEnum E>
std::string ToString(E value) {
  return EnumMembers::Of<E>().NameOf(static_cast<int>(value));
}

// By the member's name, in its exact case.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<int> value = EnumMembers::Of<E>().ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
bool IsMember(E value) {
  return EnumMembers::Of<E>().Contains(static_cast<int>(value));
}

// In the order declared.
template <NamedEnum E>
std::vector<E> AllOf() {
  std::vector<E> all;
  for (int value : EnumMembers::Of<E>().Values()) all.push_back(static_cast<E>(value));
  return all;
}

}  // namespace glimmora
