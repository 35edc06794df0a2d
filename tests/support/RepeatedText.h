#pragma once

#include <string>
#include <string_view>

namespace glimmora {

inline std::string Repeated(int count, std::string_view part) {
  std::string text;
  text.reserve(count * part.size());
  for (int i = 0; i < count; ++i) text += part;
  return text;
}

// A 1 inside `depth` of each, such as [[1]].
inline std::string Nested(int depth, std::string_view open, std::string_view close) {
  return Repeated(depth, open) + "1" + Repeated(depth, close);
}

}  // namespace glimmora
