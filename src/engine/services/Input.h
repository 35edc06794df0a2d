#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace glimmora {

enum class EPointerPhase { None, Began, Held, Ended, Cancelled };

// What the player did in this frame. The pointer is the first finger or the left mouse button.
struct InputFrame {
  EPointerPhase Phase = EPointerPhase::None;
  Vec2 Position{0};
  // Every screen point that a pressed pointer was seen at since the last frame, ending with `Position`.
  std::vector<Vec2> Path;
  // Notches; positive is away from the player.
  float Wheel = 0;
  bool BackKeyReleased = false;
  // UTF-8; '\b' is the erase key and '\n' the enter key.
  std::string Typed;
};

namespace Input {

const InputFrame& Current();

// For a cover over the whole game. From the next frame `Current` reads as idle, so that code which watches the pointer
// or the back key by itself sees nothing, while controls go on being served from `ForControls`.
void LimitToControls(bool limit);
const InputFrame& ForControls();

// Fed by the platform at any time, in screen points. A press and a release each get a frame of their own, so
// neither hides the other or the moves between them.
void Press(Vec2 point);
void Move(Vec2 point);
void Release(Vec2 point);
void Cancel();
void TurnWheel(float notches);
void ReleaseBackKey();
void Type(const std::string& text);

void BeginFrame();
void Reset();

}  // namespace Input
}  // namespace glimmora
