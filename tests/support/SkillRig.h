#pragma once

#include "battle/field/EnemyBase.h"
#include "effects/skills/SkillBase.h"
#include "effects/skills/SkillButton.h"
#include "support/BattleRig.h"

namespace glimmora {

struct Loadout {
  // These come first in the deck; cats of other elements fill it up.
  std::vector<ECat> Cats;
  std::vector<EEquipment> Items;
  // Of all cats and items.
  int Level = 1;
};

// A battle in which a field is laid out by hand, to try a skill or an item on it.
class SkillRig : public BattleRig {
 public:
  static constexpr int64_t ToughHP = 100'000;

  using BattleRig::BattleRig;

  // Starts a battle, as far as the first player turn.
  void Enter(const Loadout& loadout, int stage = 1);

  // Removes the enemies. Rows remain to come, but none does unless the field is empty.
  void ClearField();
  Ref<EnemyBase> Place(GridPoint point, int64_t hp = ToughHP, EEnemy rank = EEnemy::Soldier, EType type = EType::None);

  void FillBoard(char letter);

  SkillButton& ButtonOf(ESkill skill) const;
  // Fills the skill's gauge and taps it.
  void Request(ESkill skill);
  // The same, as far as the skill's end.
  void Cast(ESkill skill);
  // Ends the player's turn without a shot, and waits for the next.
  void SkipTurn();
};

}  // namespace glimmora
