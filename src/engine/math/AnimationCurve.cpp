/*
 * Finds the two keys around a time and blends their values and tangents.
 */
#include "engine/math/AnimationCurve.h"

namespace glimmora {

AnimationCurve::AnimationCurve(std::initializer_list<Key> list) {
  for (const Key& key : list) keys.at(count++) = key;
}

float AnimationCurve::operator()(float time) const {
  // An empty curve gives 0, the value of a default key.
  if (count == 0 || time <= keys[0].Time) return keys[0].Value;
  for (int i = 1; i < count; ++i) {
    const Key &a = keys[i - 1], &b = keys[i];
    // Keys must be in rising order of time; this also keeps span above zero.
    if (time >= b.Time) continue;
    const float span = b.Time - a.Time;
    const float t = (time - a.Time) / span, t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * a.Value + (t3 - 2 * t2 + t) * span * a.OutTangent + (3 * t2 - 2 * t3) * b.Value +
           (t3 - t2) * span * b.InTangent;
  }
  return keys[count - 1].Value;
}

}  // namespace glimmora
