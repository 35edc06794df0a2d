#pragma once

#include <deque>
#include <map>

#include "engine/render/Camera.h"
#include "framework/core/ZELKSingleton.h"
#include "game/common/Enums.h"

namespace glimmora {

class SkillButton;

// Runs the requested skills one at a time, in the order of the taps.
class SkillQueueController : public ZELKSingleton<SkillQueueController> {
 public:
  std::map<EType, Ref<SkillButton>> Dic;
  std::deque<EType> SkillQueue;
  bool IsCurrentSkillEffectCalculating = false;
  // The skill objects of this battle.
  std::vector<Node> ListSkillInvokers;
  Ref<Camera> BattleUICamera, BattleEffectCamera;
  Template SkillNameTextEffectTemplate;
  Node SkillEffectParent;

  // Forgets all that the last battle left, however it ended.
  void ResetSkillHandler();
  // Gives each button its cat's skill.
  void Setup();

  void AddQueue(EType type) { SkillQueue.push_back(type); }
  bool HasRestSkillQueue() const { return !SkillQueue.empty(); }
  void EndSkillCalculation();
  // A skill that is already running goes on.
  void ForceClearQueue() { SkillQueue.clear(); }

  Vec3 UIPosition2SkillEffectPosition(const SceneObject& target) const;
  void ShowEffectOnButton(const Template& effect, const SkillButton& button) const;

 private:
  void Wake() override;
  void Update() override;
  void ShowSkillName(const SkillButton& button) const;
};

}  // namespace glimmora
