#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/Enum.h"

namespace glimmora {

// What the repair of a loaded record changed, counted by kind, so that it can be told in one short line.
class Repairs {
 public:
  // A count of 0 is not told.
  void Count(const std::string& what, int count = 1);
  template <class T>
  void Mend(T& value, const T& mended, const std::string& what) {
    if (value == mended) return;
    value = mended;
    Count(what);
  }
  template <class Container, class Predicate>
  void EraseIf(Container& items, Predicate unplayable, const std::string& what) {
    Count(what, static_cast<int>(std::erase_if(items, unplayable)));
  }
  template <NamedEnum E>
  void EraseNonMembers(std::vector<E>& list, const std::string& what) {
    EraseIf(
        list, [](E value) { return !IsMember(value); }, what);
  }
  // Keeps the first of each.
  template <class T, class Key>
  void EraseRepeats(std::vector<T>& list, Key key, const std::string& what) {
    std::set<decltype(key(list.front()))> seen;
    EraseIf(
        list, [&](const T& item) { return !seen.insert(key(item)).second; }, what);
  }
  template <class T>
  void EraseRepeats(std::vector<T>& list, const std::string& what) {
    EraseRepeats(
        list, [](const T& item) { return item; }, what);
  }

  bool Empty() const { return counts.empty(); }
  // Such as "levels out of range: 2, rows added: 1".
  std::string Text() const;

 private:
  std::vector<std::pair<std::string, int>> counts;
};

}  // namespace glimmora
