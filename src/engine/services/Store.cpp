/*
 * Serves settings from memory and collects writes until `Commit` passes them to the back end. A
 * write can be read back at once, before it is committed.
 */
#include "engine/services/Store.h"

#include "engine/math/Math.h"

namespace glimmora {

double Store::GetNumber(const std::string& key, double fallback) const {
  const auto found = values.find(key);
  if (found == values.end()) return fallback;
  if (const auto* integer = std::get_if<int64_t>(&found->second)) return static_cast<double>(*integer);
  const auto* real = std::get_if<double>(&found->second);
  // Infinities and NaN read as the fallback, so the narrowing in `GetInt` and `GetFloat` gets them
  // only from a caller's own fallback.
  return real && std::isfinite(*real) ? *real : fallback;
}

int Store::GetInt(const std::string& key, int fallback) const { return Saturate<int>(GetNumber(key, fallback)); }

float Store::GetFloat(const std::string& key, float fallback) const {
  // Clamped first, since converting a double beyond the float range is undefined.
  const double largest = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(GetNumber(key, fallback), -largest, largest));
}

std::string Store::GetString(const std::string& key, const std::string& fallback) const {
  const auto found = values.find(key);
  if (found == values.end()) return fallback;
  if (const auto* bytes = std::get_if<Bytes>(&found->second)) return bytes->Held;
  const auto* text = std::get_if<std::string>(&found->second);
  return text ? *text : fallback;
}

// Several writes to one key before a commit leave only the last in `changes`.
void Store::Set(const std::string& key, Value value) { values[key] = changes[key] = std::move(value); }

bool Store::Commit() {
  if (changes.empty()) return true;
  trouble = Write(changes, syncWanted);
  // The changes and the wish for a sync both stay for the next attempt.
  if (trouble != ETrouble::None) return false;
  changes.clear();
  syncWanted = false;
  return true;
}

}  // namespace glimmora
