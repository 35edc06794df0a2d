#pragma once

#include "engine/services/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/Enums.h"

namespace glimmora {

class SkillBase;
class SkillButtonCatGlowEffect;
class ZELKTweener;

// A deck cat's gauge. A tap on a full one spends it and queues the cat's skill.
class SkillButton : public Component {
 public:
  // How far a gauge that is catching up moves at a time.
  static constexpr float GaugeStep = 0.01f;

  // A tap was accepted.
  static inline Event<EType> OnClickSkillButton;

  EType Type = EType::None;
  // The deck slot.
  int Index = 0;
  Ref<ui::Button> Button;
  // The frame's object carries the tweener whose forward run precedes the skill.
  Ref<ui::Image> Cat, ButtonFrame;
  Ref<ui::Image> Fill, Follow;
  // Shown while the gauge is full.
  Node Spinner, GaugeGlow;
  Ref<SkillButtonCatGlowEffect> CatGlow;
  std::vector<Ref<ui::Grayscale>> Grayscalers;
  Ref<ui::Image> Darken, Chain;
  Ref<ui::Label> ChainCounter;
  // From 0 to 1.
  float SkillPoint = 0;
  AudioClip SkillGaugeFullSoundClip;
  Ref<SkillBase> SkillBaseObject;

  void Setup(ECat cat, EType type, int index);
  // A full or broken button drops the points.
  void AddSkillPoint(float amount);
  bool IsFull() const { return SkillPoint >= 1; }
  // Whether a tap now would queue the skill: a full gauge, a button that is not broken, and the player's turn.
  bool AcceptsTap() const;
  // Plays the frame's animation, then the skill, then tells the queue.
  void Cast();

  // Breaks the button for that many more player turns.
  void SetUnusable(int turnCount);
  bool IsUnusable() const { return unusableTurn > 0; }

 private:
  void Wake() override;
  void Update() override;
  // After the routines, which start and end turns.
  void LateUpdate() override { RefreshTappable(); }
  // A tap that would be refused gives no feedback: the button neither sinks nor clicks.
  void RefreshTappable() { Button->Interactable = AcceptsTap(); }

  void ResetButton();
  void OnResetSkillPoint();
  void OnFullSkillPoint();
  void ShowGauge(bool shown);
  void ShowReady(bool shown);

  void OnClickButton();
  void StopCasting();
  void InvokeSkill();
  Routine RunSkill();

  void DecreaseUnusableTurn();
  void UpdateChainCounter();
  void ShowChain(bool shown);
  void PoseBroken(float share);
  Routine TurnGrey();
  Routine Recover();

  Ref<ZELKTweener> FrameTweener;
  int unusableTurn = 0;
  // Turning grey or recovering, never both.
  RoutineHandle brokenAnimation;
};

}  // namespace glimmora
