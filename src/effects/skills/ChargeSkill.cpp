/*
 * Charges the skill buttons: each button that is not of the Light type gains points and an effect,
 * while a Light one sends bolts to the other slots. The bolts are separate objects that Setup
 * stretches between two points once, after which Update only swaps their sprite.
 */
#include "effects/skills/ChargeSkill.h"

#include "battle/BattleManager.h"
#include "effects/skills/SkillButton.h"
#include "effects/skills/SkillQueueController.h"
#include "engine/math/Random.h"
#include "framework/audio/ZELKAudioManager.h"
#include "game/data/SkillDataLibrary.h"

namespace glimmora {

void ChargeSkill::SetTierAndLevel(ETier tier, int level) { chargeRatio = skillData->GetPercentValue(tier, level); }

Routine ChargeSkill::InvokeSkill() {
  for (Ref<SkillButton> button : BattleManager::Instance->SkillButtons) {
    if (button->Type == EType::Light) {
      ShootBolts(*button);
    } else {
      BattleManager::Instance->AddSkillPoint(button->Index, chargeRatio);
      SkillQueueController::Instance->ShowEffectOnButton(OnButtonChargeEffectTemplate, *button);
    }
  }
  ZELKAudioManager::Instance->PlaySFX(SkillPointChargingSoundClip);
  // Outlasts the bolts, which are destroyed after 1.4 seconds.
  co_await Seconds(1.6f);
}

std::vector<int> ChargeSkill::RestIndex(int index) {
  std::vector<int> slots{0, 1, 2, 3};
  // Index 1 gives 0, 2 and 3. When nothing was erased the index is no slot, and the list is
  // emptied so that no bolt is shot.
  if (std::erase(slots, index) == 0) slots.clear();
  return slots;
}

void ChargeSkill::ShootBolts(const SkillButton& source) const {
  const Vec3 start = source.ButtonFrame->Object().Position() + Vec3(0.55f, 0.5f, 0);
  for (int other : RestIndex(source.Index)) {
    auto& bolt = SkillQueueController::Instance->SkillEffectParent->Instantiate<ChargeThunderObject>(
        ElectricShockEffectTemplate);
    bolt.Setup(start, BattleManager::Instance->SkillButtons[other]->Object().Position());
    bolt.Object().Destroy(1.4f);
  }
}

void ChargeThunderObject::Setup(Vec3 start, Vec3 end) {
  const Vec3 span = end - start;
  Object().SetPosition(start);
  Object().LocalRotation = Euler(0, 0, glm::degrees(std::atan2(span.y, span.x)));
  // Only the length is scaled, from the width of the sprite set at this moment, so the sprites
  // should share one width.
  Object().LocalScale = {glm::length(span) * CanvasUnitsPerWorldUnit / SR->Sprite.Size().x, 1, 1};
}

void ChargeThunderObject::Update() {
  // A pause freezes the bolt instead of letting it flicker on.
  if (Time::Delta() == 0) return;
  index = RandomIndex();
  SR->Sprite = Sprites[index];
}

int ChargeThunderObject::RandomIndex() const {
  // Draws from one sprite fewer and steps over the current one, so no sprite follows itself: with
  // four sprites and index 1, the draws 0, 1 and 2 become 0, 2 and 3. It takes at least two
  // sprites.
  const int other = Random::Range(0, static_cast<int>(Sprites.size()) - 1);
  return other < index ? other : other + 1;
}

}  // namespace glimmora
