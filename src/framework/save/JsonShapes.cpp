/*
 * Cuts a key list at commas and blanks into views of the caller's text, which must outlive them.
 */
#include "framework/save/JsonShapes.h"

namespace glimmora {

JsonKeyList SplitJsonKeys(std::string_view keys) {
  JsonKeyList list;
  for (size_t start = 0; start != keys.npos;) {
    const size_t end = keys.find_first_of(", ", start);
    list.push_back(keys.substr(start, end - start));
    start = keys.find_first_not_of(", ", end);
  }
  return list;
}

}  // namespace glimmora
