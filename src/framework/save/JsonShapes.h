#pragma once

#include <concepts>
#include <string_view>
#include <vector>

#include "framework/save/JsonFields.h"

// The kinds of value that the reader and the writer tell apart.
namespace glimmora {

template <class T>
concept JsonInteger = std::integral<T> && !std::same_as<T, bool>;

template <class T>
concept JsonMap = requires {
  typename T::mapped_type;
};

template <class T>
concept JsonRecord = requires {
  T::JsonKeys;
};

using JsonKeyList = std::vector<std::string_view>;

JsonKeyList SplitJsonKeys(std::string_view keys);

template <JsonRecord T>
const JsonKeyList& JsonKeysOf() {
  static const JsonKeyList keys = SplitJsonKeys(T::JsonKeys);
  return keys;
}

}  // namespace glimmora
