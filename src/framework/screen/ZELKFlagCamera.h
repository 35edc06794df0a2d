#pragma once

#include "engine/scene/Component.h"

namespace glimmora {

// A bit set.
enum class ECameraFlag { Lobby = 1, Battle = 2, Gacha = 4, Result = 8 };

constexpr ECameraFlag operator|(ECameraFlag a, ECameraFlag b) {
  return static_cast<ECameraFlag>(static_cast<int>(a) | static_cast<int>(b));
}

// Enables the camera on its object only for the pages that it draws.
class ZELKFlagCamera : public Component {
 public:
  static inline Event<ECameraFlag> OnUpdateFlagCamera;

  ECameraFlag Flag{};

  // Enables the cameras that hold every bit of the flag, and disables the others.
  static void SetFlag(ECameraFlag flag) { OnUpdateFlagCamera(flag); }

 private:
  void Wake() override;
};

}  // namespace glimmora
