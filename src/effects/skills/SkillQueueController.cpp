/*
 * Casts queued skills one after another. Setup creates a skill object for each deck cat and links
 * it to its button, and accepted taps then add types to SkillQueue. Update takes the front entry
 * only while the flag is down, raises the flag and casts; the button lowers it when its skill
 * ends. Setup adds to what is there, so ResetSkillHandler has to run between battles.
 */
#include "effects/skills/SkillQueueController.h"

#include "battle/BattleManager.h"
#include "effects/skills/SkillBase.h"
#include "effects/skills/SkillButton.h"
#include "effects/skills/SkillNameTextEffect.h"
#include "game/common/BlackBoard.h"
#include "game/data/DataManager.h"

namespace glimmora {

void SkillQueueController::Wake() {
  SetAsSingleton(this, false);
  BattleManager::OnFinishBattle.Add(this, &SkillQueueController::ForceClearQueue);
  BattleManager::OnResetBattle.Add(this, &SkillQueueController::ResetSkillHandler);
}

void SkillQueueController::ResetSkillHandler() {
  for (Node invoker : std::exchange(ListSkillInvokers, {})) invoker->Destroy();
  Dic.clear();
  ForceClearQueue();
  // A skill cut short by the reset does not report its end, and a flag left up would block every
  // later cast.
  EndSkillCalculation();
}

void SkillQueueController::Setup() {
  for (const auto& cat : BattleManager::ListPlayerBattleData) {
    auto& skill = Object().Instantiate<SkillBase>(DataManager::Skill().Get(cat.Skill).SkillObject);
    ListSkillInvokers.push_back(skill.Object());
    skill.SetTierAndLevel(cat.Tier, cat.Level);

    const Ref<SkillButton> button = BattleManager::Instance->SkillButtons[cat.Index];
    button->SkillBaseObject = skill;
    // The queue names buttons by type, so this relies on one cat per type.
    Dic[cat.Type] = button;
  }
}

void SkillQueueController::Update() {
  if (IsCurrentSkillEffectCalculating || SkillQueue.empty()) return;
  // Raised before the cast, so the next frame does not start a second skill.
  IsCurrentSkillEffectCalculating = BlackBoard::IsSkillOnUse = true;
  SkillButton& button = *Dic.at(SkillQueue.front());
  SkillQueue.pop_front();
  ShowSkillName(button);
  button.Cast();
}

void SkillQueueController::EndSkillCalculation() { IsCurrentSkillEffectCalculating = BlackBoard::IsSkillOnUse = false; }

void SkillQueueController::ShowSkillName(const SkillButton& button) const {
  auto& banner = SkillNameTextEffect::Queue.Get(SkillNameTextEffectTemplate, SkillEffectParent);
  banner.Setup(DataManager::Skill().Get(button.SkillBaseObject->Skill).SkillNameKey,
               DataManager::Type().Get(button.Type).Color);
}

Vec3 SkillQueueController::UIPosition2SkillEffectPosition(const SceneObject& target) const {
  return BattleEffectCamera->ScreenToWorld(BattleUICamera->WorldToScreen(target.Position()));
}

void SkillQueueController::ShowEffectOnButton(const Template& effect, const SkillButton& button) const {
  BattleManager::Instance->ShowEffect(effect, UIPosition2SkillEffectPosition(button.Object()), 1.5f);
}

}  // namespace glimmora
