/*
 * Takes one gauge from points to cast. Points raise SkillPoint to 1, a tap then empties the gauge
 * and puts the button's type in the queue, and the queue later calls Cast. The frame tween's
 * forward arrival starts the skill routine, which at its end releases the queue and runs the tween
 * back. A break blocks points and taps until enough player turns have started, but not a cast that
 * is already queued.
 */
#include "effects/skills/SkillButton.h"

#include "battle/BattleManager.h"
#include "effects/skills/SkillBase.h"
#include "effects/skills/SkillButtonVisuals.h"
#include "effects/skills/SkillQueueController.h"
#include "framework/audio/ZELKAudioManager.h"
#include "framework/tween/ZELKTweener.h"
#include "game/common/BlackBoard.h"
#include "game/data/DataManager.h"

namespace glimmora {

void SkillButton::Wake() {
  FrameTweener = ButtonFrame->Object().Get<ZELKTweener>();
  Button->OnClick.Add(this, &SkillButton::OnClickButton);
  FrameTweener->OnTweenForwardArrivedAtOne.Add(this, &SkillButton::InvokeSkill);
  BattleManager::OnPlayerTurnStart.Add(this, &SkillButton::DecreaseUnusableTurn);
  BattleManager::OnResetBattle.Add(this, &SkillButton::StopCasting);
}

void SkillButton::Update() {
  // Only falls are smoothed here, one GaugeStep a frame, so a spent gauge drains in about 100
  // frames. Gains are shown at once by AddSkillPoint.
  if (SkillPoint < Fill->FillAmount) Fill->FillAmount = std::max(SkillPoint, Fill->FillAmount - GaugeStep);
}

void SkillButton::Setup(ECat cat, EType type, int index) {
  const TypeData& element = DataManager::Type().Get(type);
  Cat->Sprite = DataManager::Cat().Get(cat).PortraitSprite;
  ButtonFrame->Sprite = element.SkillButtonFrameSprite;
  Follow->Color = element.Color;
  Type = type;
  Index = index;
  ResetButton();
}

void SkillButton::ResetButton() {
  // Running routines stop first, so that none goes on writing the colours set below.
  StopCasting();
  Fill->FillAmount = Follow->FillAmount = 0;
  Darken->Color = Color::White.WithAlpha(0);
  PoseBroken(0);
  ShowChain(false);
  unusableTurn = 0;
  CatGlow->ResetGlow();
  OnResetSkillPoint();
}

void SkillButton::AddSkillPoint(float amount) {
  if (IsUnusable() || IsFull()) return;
  // The surplus is lost: 0.95 plus 0.1 gives 1.
  SkillPoint = std::min(SkillPoint + amount, 1.0f);
  if (IsFull()) OnFullSkillPoint();
  Fill->FillAmount = SkillPoint;
  // Filled between frames, it takes the next tap.
  RefreshTappable();
}

void SkillButton::OnResetSkillPoint() {
  SkillPoint = 0;
  ShowGauge(true);
  ShowReady(false);
}

void SkillButton::OnFullSkillPoint() {
  ShowGauge(false);
  ShowReady(true);
  CatGlow->Flash();
  ZELKAudioManager::Instance->PlaySFX(SkillGaugeFullSoundClip);
}

void SkillButton::ShowGauge(bool shown) {
  Fill->SetActive(shown);
  Follow->SetActive(shown);
}

void SkillButton::ShowReady(bool shown) {
  GaugeGlow->SetActive(shown);
  Spinner->SetActive(shown);
}

bool SkillButton::AcceptsTap() const {
  return !IsUnusable() && Approximately(SkillPoint, 1) && BlackBoard::AllowSkillButtonInput();
}

void SkillButton::OnClickButton() {
  // Asked again here because Interactable is refreshed only once a frame and on a gain.
  if (!AcceptsTap()) return;
  OnClickSkillButton(Type);
  SkillQueueController::Instance->AddQueue(Type);
  OnResetSkillPoint();
}

void SkillButton::Cast() { FrameTweener->TweenRestart(); }

void SkillButton::StopCasting() {
  StopAllRoutines();
  FrameTweener->TweenToStart(false);
}

void SkillButton::InvokeSkill() { StartRoutine(RunSkill()); }

Routine SkillButton::RunSkill() {
  // The queue stays blocked until this ends. A battle reset cuts the routine short, and
  // ResetSkillHandler then releases the queue instead.
  co_await SkillBaseObject->InvokeSkill();
  SkillQueueController::Instance->EndSkillCalculation();
  FrameTweener->TweenReverse();
}

void SkillButton::SetUnusable(int turnCount) {
  // Breaks add up: 2 turns on top of 1 still left make 3.
  unusableTurn += turnCount;
  RestartRoutine(brokenAnimation, TurnGrey());
  UpdateChainCounter();
}

void SkillButton::DecreaseUnusableTurn() {
  if (!IsUnusable()) return;
  --unusableTurn;
  UpdateChainCounter();
  if (!IsUnusable()) RestartRoutine(brokenAnimation, Recover());
}

void SkillButton::UpdateChainCounter() {
  constexpr int HighestShown = 3;
  // With 5 turns left the label reads 3, and it stays there until 2 are left.
  ChainCounter->Text = IsUnusable() ? std::to_string(std::min(unusableTurn, HighestShown)) : "";
}

void SkillButton::ShowChain(bool shown) {
  Chain->SetActive(shown);
  ChainCounter->SetActive(shown);
}

// A share of 0 is the normal look and 1 is fully grey under an opaque chain.
void SkillButton::PoseBroken(float share) {
  Chain->Color = ChainCounter->Color = Color::White.WithAlpha(share);
  for (Ref<ui::Grayscale> grayscale : Grayscalers) grayscale->Factor = share;
}

Routine SkillButton::TurnGrey() {
  ShowReady(false);
  Darken->Color = Color::White;
  co_await Seconds(0.1f);
  ShowChain(true);
  co_await Over(0.2f, [this](float t) {
    Darken->Color.a = 1 - t;
    PoseBroken(t);
  });
}

Routine SkillButton::Recover() {
  // The flash of a break that was cut short.
  Darken->Color.a = 0;
  co_await Over(0.3f, [this](float t) { PoseBroken(1 - t); });
  ShowChain(false);
  // The points outlast a break, so a gauge that was full lights up again.
  ShowReady(IsFull());
}

}  // namespace glimmora
