/*
 * Helpers for picking, searching and copying lists.
 */
#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/math/Random.h"

namespace glimmora::ListExtensions {

// The list must not be empty.
template <class T>
T Pick(const std::vector<T>& list) {
  // Relies on Range leaving out its upper bound; an index equal to the size would make at() throw.
  return list.at(Random::Range(0, static_cast<int>(list.size())));
}

template <class T>
T Pick(std::vector<T>& list, bool removePicked) {
  const int index = Random::Range(0, static_cast<int>(list.size()));
  // Copied before the erase, which shifts the later items down over this one.
  T picked = list.at(index);
  if (removePicked) list.erase(list.begin() + index);
  return picked;
}

bool Contains(const auto& list, const auto& value) { return std::ranges::find(list, value) != std::end(list); }

// The parentheses matter: with braces, the vector would hold the two iterators instead of the
// items between them.
auto ToNewList(const auto& array) { return std::vector(std::begin(array), std::end(array)); }

}  // namespace glimmora::ListExtensions
