/*
 * Runs the card from opening to report: Show keeps the callback, activates the card and restarts
 * the countdown, and Close hides it and tells the callback the outcome. Input is limited for as
 * long as the component is enabled.
 */
#include "scenes/stand_ins/PlaceholderAd.h"

#include "engine/services/Input.h"

namespace glimmora {

void PlaceholderAd::Wake() { CloseButton->OnClick.Add(this, &PlaceholderAd::Close); }
void PlaceholderAd::OnEnable() { Input::LimitToControls(true); }
void PlaceholderAd::OnDisable() { Input::LimitToControls(false); }

void PlaceholderAd::Show(std::function<void(bool)> onClosed) {
  closed.Add(std::move(onClosed));
  SetActive(true);
  RestartRoutine(countdown, CountDown());
}

Routine PlaceholderAd::CountDown() {
  ShowDone(false);
  for (int left = Duration; left > 0; --left) {
    Countdown->Text = std::to_string(left);
    co_await RealSeconds(1);
  }
  ShowDone(true);
}

void PlaceholderAd::ShowDone(bool done) {
  for (Node part : WhilePlaying) part->SetActive(!done);
  for (Node part : WhenDone) part->SetActive(done);
}

void PlaceholderAd::Close() {
  // Read before the card is hidden, so that nothing hiding does to the routine can change the
  // answer.
  const bool watched = !countdown.IsRunning();
  SetActive(false);
  closed.RaiseOnce(watched);
}

}  // namespace glimmora
