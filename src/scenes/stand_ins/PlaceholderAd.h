#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace glimmora {

// The full-screen card that stands in for a rewarded video. The game behind it hears no input.
class PlaceholderAd : public Component {
 public:
  // Real seconds.
  int Duration = 3;
  Ref<ui::Label> Countdown;
  std::vector<Node> WhilePlaying, WhenDone;
  Ref<ui::Button> CloseButton;

  // `onClosed` hears whether the countdown had run out.
  void Show(std::function<void(bool watched)> onClosed);

 private:
  void Wake() override;
  void OnEnable() override;
  void OnDisable() override;

  Routine CountDown();
  void ShowDone(bool done);
  void Close();

  Event<bool> closed;
  RoutineHandle countdown;
};

}  // namespace glimmora
