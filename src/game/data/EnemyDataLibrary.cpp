/*
 * Finds enemy sprites in two steps, by element and then by kind of enemy; boss values have their
 * own table, keyed by element alone.
 */
#include "game/data/EnemyDataLibrary.h"

#include "game/data/TableRows.h"

namespace glimmora {

const EnemySkinData::EnemySprites& EnemySkinData::Get(EEnemy enemyType) const {
  return RequiredRow(Sprites, &EnemySprites::Enemy, enemyType);
}

const EnemySkinData& EnemyDataLibrary::Get(EType type) const { return RequiredRow(DB, &EnemySkinData::Type, type); }

const BossValue& EnemyDataLibrary::GetBossData(EType type) const {
  return RequiredRow(Boss, &BossData::Type, type).Value;
}

}  // namespace glimmora
