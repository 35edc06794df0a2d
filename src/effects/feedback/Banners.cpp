/*
 * Runs a banner as a small state machine that two kinds of text share. Show fills in the texts
 * and, depending on the state, starts Pass for the slide in, the hold and the slide out, and Pop
 * for the scale, while Flash runs each time. Pass moves the state forward, and Clear stops all
 * routines and returns it to Hidden.
 */
#include "effects/feedback/Banners.h"

#include "battle/BattleManager.h"

namespace glimmora {

void Banner::Wake() {
  ATKLayoutRect = ATK->Object();
  BattleManager::OnResetBattle.Add(this, &Banner::Clear);
}

void TextEffectCombo::Wake() {
  COMBOLayoutRect = Combo->Object();
  Banner::Wake();
}

void TextEffectLinkAttack::Wake() {
  LINKLayoutRect = Link->Object();
  Banner::Wake();
}

void Banner::Start() {
  // Show may already have run before Start, and a banner that is on its way must not be cleared.
  if (state == TextEffectState::Hidden) Clear();
}

void Banner::Clear() {
  StopAllRoutines();
  state = TextEffectState::Hidden;
  SetTextAlpha(0);
  SetGlowAlpha(0);
}

void Banner::Show(int count, const std::string& weight) {
  Counter->Text = CounterGlow->Text = std::to_string(count);
  Weight->Text = WeightGlow->Text = weight;
  // The lookup throws if the row is missing. SplitRow goes up to 12 for combos and 28 for links,
  // so the tables need at least 13 and 29 rows.
  const Vec2 split = TextSplitDistance.at(SplitRow(count));
  WordLayoutRect()->AnchoredPosition.x = split.x;
  ATKLayoutRect->AnchoredPosition.x = split.y;

  switch (state) {
    case TextEffectState::Hidden:
      StartRoutine(Pass());
      StartRoutine(Pop());
      break;
    case TextEffectState::In: break;
    case TextEffectState::Center:
      RestartHold();
      StartRoutine(Pop());
      break;
    case TextEffectState::Out:
      // The old Pass has to stop first, or it would go on sliding out and set Hidden while the new
      // one runs.
      StopAllRoutines();
      StartRoutine(Pass());
      break;
  }
  StartRoutine(Flash());
}

void Banner::SetTextAlpha(float alpha) {
  const auto shade = [alpha](Ref<ui::Label> text, Color top, Color bottom) {
    text->Gradient = CornerColors::Vertical(top.WithAlpha(alpha), bottom.WithAlpha(alpha));
  };
  shade(Word(), TopColor, BottomColor);
  shade(Counter, OverTopColor, BottomColor);
  for (Ref<ui::Label> text : {ATK, Weight}) shade(text, {0.8f, 0.8f, 0.8f}, {0.9f, 0.9f, 0.9f});
}

void Banner::SetGlowAlpha(float alpha) {
  for (Ref<ui::Label> glow : {CounterGlow, WordGlow(), ATKGlow, WeightGlow})
    glow->Color = Color::White.WithAlpha(alpha);
}

void Banner::RestartHold() {
  waitEndTimeUTC = Clock::Get().UtcNow() + std::chrono::round<TimeSpan>(std::chrono::duration<float>(WaitDuration));
}

Routine Banner::Pass() {
  const auto slide = [this](Vec3 outside, float t) {
    Object().SetLocalPosition(LerpUnclamped(outside, CenterLocalPosition, PositionCurve(t)));
    SetTextAlpha(t);
  };
  state = TextEffectState::In;
  co_await Over(InOutDuration, [this, slide](float t) { slide(StartLocalPosition, t); });

  state = TextEffectState::Center;
  RestartHold();
  // The end time is read afresh at each check, so a RestartHold from Show lengthens a hold that is
  // already under way.
  co_await Until([this] { return Clock::Get().UtcNow() >= waitEndTimeUTC; });

  state = TextEffectState::Out;
  co_await Over(InOutDuration, [this, slide](float t) {
    // The slide in is played backwards: with the default curve the scale falls from 1 to 0.5 as t
    // goes from 0 to 1.
    SetScale(ScaleCurve(1 - t));
    slide(ExitPosition(), 1 - t);
  });
  Object().SetLocalPosition(StartLocalPosition);
  state = TextEffectState::Hidden;
}

Routine Banner::Pop() {
  co_await Over(InOutDuration, [this](float t) { SetScale(ScaleCurve(t)); });
  SetScale(1);
}

Routine Banner::Flash() {
  SetGlowAlpha(1);
  co_await Seconds(0.04f);
  co_await Over(0.2f, [this](float t) { SetGlowAlpha(1 - t); });
}

}  // namespace glimmora
