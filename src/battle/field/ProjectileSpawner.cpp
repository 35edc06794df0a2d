/*
 * Creates a shot at a puzzle's cell, fills in its damage, critical values and look from the cat of
 * that element, and launches it. Bonuses are read at the moment of firing, so later changes of
 * combo, buff or equipment do not touch shots in the air.
 */
#include "battle/field/ProjectileSpawner.h"

#include "battle/BattleManager.h"
#include "battle/board/PuzzleBoardManager.h"
#include "battle/field/Projectile.h"
#include "effects/equipment/RateEquipment.h"
#include "game/common/GlimmoraExtensions.h"
#include "game/data/DataManager.h"

namespace glimmora {

void ProjectileSpawner::Fire(const PuzzleBase& puzzle, float ribbonDamageWeight, int length,
                             std::vector<GridPoint> path) {
  auto& projectile = ProjectileParent->Instantiate<Projectile>(ProjectileTemplate);
  projectile.Object().SetLocalPosition(GlimmoraExtensions::ToBoardPosition(puzzle.Point()));

  // Needs a cat in the battle for the puzzle's LinkType.
  const BattleManager::PlayerBattleData& cat = *BattleManager::FindPlayerData(puzzle.LinkType);
  // Link 1.5, combo 1.25, buff 2 and ribbon 0.5 take 100 through 150, 187.5 and 375 to 187.5,
  // which is floored to 187.
  const float link = DataManager::Balance().GetLinkCountWeight(length);
  const float combo = DataManager::Balance().GetComboWeight(PuzzleBoardManager::Instance->ComboCount());
  const float buff = BattleManager::Instance->OneTimeBuff;
  // Each product is rounded to single precision, so their order matters.
  projectile.standardDamage = FloorTo<int64_t>((buff * (combo * (link * cat.StandardDamage))) * ribbonDamageWeight);
  projectile.criticalRate = cat.CriticalRate + DiceEquipment::AdditiveCriticalRate;
  projectile.criticalValue = cat.CriticalWeight + GunEquipment::AdditiveCriticalValueRate;
  projectile.ProjectileType = cat.Type;
  projectile.SetSprite(DataManager::Puzzle().Get(cat.Cat).Puzzle, DataManager::Type().Get(cat.Type).Color);
  projectile.Shoot(std::move(path));
}

}  // namespace glimmora
