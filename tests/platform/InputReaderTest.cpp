/*
 * Turns lists of raw SDL events into pointer changes and compares them with the changes a player
 * should have caused. Helpers build the events, an InputReader takes them one at a time, and the
 * result is read from the frame that the shared Input state then gives. A new reader and a reset
 * Input for each list keep the cases apart.
 */
#include <gmock/gmock.h>

#include "engine/services/Input.h"
#include "platform/window/InputReader.h"

namespace glimmora {
namespace {

using enum EPointerPhase;
using Change = std::pair<EPointerPhase, Vec2>;

SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 device = 0) {
  return {.button = {.type = type, .which = device, .button = button, .x = x, .y = y}};
}

SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  return {.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = x, .y = y}};
}

// In a window of 200 by 400 units, at two pixels a unit.
std::vector<Change> ChangesAfter(const std::vector<SDL_Event>& events) {
  Input::Reset();
  InputReader reader;
  std::vector<Change> changes;
  for (const SDL_Event& event : events) {
    reader.Read(event, {400, 800}, {2, 2});
    // The first frame shows the change. The second would show it again if Began or Ended did not
    // pass on to another phase.
    for (int frame = 0; frame < 2; ++frame) {
      Input::BeginFrame();
      const InputFrame& input = Input::Current();
      if (input.Phase != None && input.Phase != Held) changes.emplace_back(input.Phase, input.Position);
    }
  }
  return changes;
}

TEST(InputReader, MakesOnePointerOfMouseAndFingers) {
  const SDL_Event focusLost{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
  // The mouse counts units from the top, the result pixels from the bottom: (10, 50) becomes 10 *
  // 2 = 20 and 800 - 50 * 2 = 700. Fingers give fractions of the window: (0.5, 0.25) becomes 200
  // and 800 - 200 = 600.
  const struct {
    const char* What;
    std::vector<SDL_Event> Events;
    std::vector<Change> Expected;
  } cases[] = {
      {"a click",
       {Mouse(SDL_MOUSEBUTTONDOWN, 10, 50), Mouse(SDL_MOUSEBUTTONUP, 20, 50)},
       {{Began, {20, 700}}, {Ended, {40, 700}}}},
      {"the right button", {Mouse(SDL_MOUSEBUTTONDOWN, 10, 50, SDL_BUTTON_RIGHT)}, {}},
      {"a touch and its echo",
       {Mouse(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), Finger(SDL_FINGERDOWN, 5, 0.5f, 0.25f)},
       {{Began, {200, 600}}}},
      {"a second finger",
       {Finger(SDL_FINGERDOWN, 5, 0, 0), Finger(SDL_FINGERDOWN, 6, 1, 1), Finger(SDL_FINGERUP, 6, 1, 1),
        Finger(SDL_FINGERUP, 5, 0.5f, 0)},
       {{Began, {0, 800}}, {Ended, {200, 800}}}},
      {"lost focus",
       {Mouse(SDL_MOUSEBUTTONDOWN, 0, 0), focusLost, Mouse(SDL_MOUSEBUTTONUP, 0, 0)},
       {{Began, {0, 800}}, {Cancelled, {0, 800}}}},
  };
  for (const auto& [what, events, expected] : cases) EXPECT_EQ(ChangesAfter(events), expected) << what;
}

}  // namespace
}  // namespace glimmora
