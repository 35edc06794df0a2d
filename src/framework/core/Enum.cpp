/*
 * Builds two parallel lists, names and values, from an enumeration's declaration text; the lookups
 * search one list and answer from the same position in the other.
 */
#include "framework/core/Enum.h"

#include <algorithm>
#include <sstream>

namespace glimmora {

EnumMembers::EnumMembers(std::string_view declaration) {
  std::string text(declaration);
  // Turning macro arguments into text reduces the white space between tokens to single spaces, so
  // line breaks need no handling.
  std::erase(text, ' ');
  std::istringstream members(text);
  int value = 0;
  // The count goes on from the last explicit value, as in the language: "None=-1,Left,Right" gives
  // -1, 0 and 1.
  for (std::string member; std::getline(members, member, ','); ++value) {
    const size_t equals = member.find('=');
    if (equals != std::string::npos) value = std::stoi(member.substr(equals + 1));
    names.push_back(member.substr(0, equals));
    values.push_back(value);
  }
}

bool EnumMembers::Contains(int value) const { return std::ranges::find(values, value) != values.end(); }

// Where members share a value, the one declared first gives the name.
std::string EnumMembers::NameOf(int value) const {
  const auto found = std::ranges::find(values, value);
  return found == values.end() ? std::to_string(value) : names[found - values.begin()];
}

std::optional<int> EnumMembers::ValueOf(std::string_view name) const {
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) return std::nullopt;
  return values[found - names.begin()];
}

}  // namespace glimmora
