#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "engine/services/Service.h"

namespace glimmora {

// The key-value settings store. All writes of one frame are committed together at its end.
// By itself it keeps them in memory; a back end overrides `Write` to make them last.
class Store : public Service<Store> {
 public:
  // What another program stored as bytes rather than text: the game itself writes none.
  struct Bytes {
    std::string Held;
    bool operator==(const Bytes&) const = default;
  };
  using Value = std::variant<int64_t, double, std::string, Bytes>;
  using Values = std::map<std::string, Value>;

  explicit Store(Values stored = {}) : values(std::move(stored)) {}

  bool Has(const std::string& key) const { return values.contains(key); }
  // A value of another kind reads as the fallback; numbers convert between their two kinds, and bytes read as the
  // text that they hold.
  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  const Values& All() const { return values; }

  void SetInt(const std::string& key, int value) { Set(key, int64_t{value}); }
  void SetFloat(const std::string& key, float value) { Set(key, double{value}); }
  void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
  // Copies a stored value as it is, whatever its kind.
  void Copy(const std::string& from, const std::string& to) { Set(to, values.at(from)); }

  // Makes this frame's commit a synced one.
  void Flush() { syncWanted = true; }
  // Writes that could not be stored are kept for the next commit. Returns whether none is left.
  bool Commit();

  // Why the latest commit could not store its writes; none once one has.
  enum class ETrouble { None, NoRoom, CannotWrite };
  ETrouble Trouble() const { return trouble; }

 protected:
  // Stores all of the changes or none, and says why not.
  virtual ETrouble Write(const Values& /*changes*/, bool /*sync*/) { return ETrouble::None; }

 private:
  void Set(const std::string& key, Value value);
  double GetNumber(const std::string& key, double fallback) const;

  Values values;
  Values changes;
  bool syncWanted = false;
  ETrouble trouble = ETrouble::None;
};

}  // namespace glimmora
