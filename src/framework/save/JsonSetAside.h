#pragma once

#include <string>
#include <utility>
#include <vector>

namespace glimmora {

// While one lives, it hears what salvaging reads set aside. The latest one hears, and reads with none drop what they
// set aside unheard.
class JsonSetAside {
 public:
  JsonSetAside() : outer(std::exchange(current, this)) {}
  ~JsonSetAside() { current = outer; }
  JsonSetAside(const JsonSetAside&) = delete;
  JsonSetAside& operator=(const JsonSetAside&) = delete;

  static void Note(std::string reason) {
    if (current) current->Reasons.push_back(std::move(reason));
  }
  static void NoteNull() {
    if (current) ++current->NullsLeftOut;
  }

  // Why each part that could not be read was set aside, in the order of the text.
  std::vector<std::string> Reasons;
  // Nulls where a value belongs, which are left out as if they were not there.
  int NullsLeftOut = 0;

 private:
  static inline JsonSetAside* current = nullptr;
  JsonSetAside* outer;
};

}  // namespace glimmora
