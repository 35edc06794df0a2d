/*
 * Buries mines in free cells and lets each go off at the start of a player turn, once a living
 * enemy has touched it. The shared list Occupied joins the two classes: a mine enters its cell in
 * Setup and takes it out when it explodes or is destroyed, and the skill skips the listed cells.
 */
#include "effects/skills/MineBombSkill.h"

#include "battle/BattleManager.h"
#include "battle/field/EnemyBase.h"
#include "effects/skills/FieldCells.h"
#include "framework/audio/ZELKAudioManager.h"
#include "framework/core/ListExtensions.h"
#include "game/data/SkillDataLibrary.h"

namespace glimmora {

void MineBombSkill::SetTierAndLevel(ETier tier, int level) {
  count = skillData->GetCountValue(tier);
  damageRatio = skillData->GetPercentValue(tier, level);
}

Routine MineBombSkill::InvokeSkill() {
  std::vector<GridPoint> cells = FreeFieldCells(FieldRowCount / 2);
  // FreeFieldCells knows only of enemies, so without this two mines could share a cell.
  for (GridPoint mined : MineBombObject::Occupied) std::erase(cells, mined);

  // Buries fewer mines than the count when the cells run out.
  for (int buried = 0; buried < count && !cells.empty(); ++buried) {
    auto& mine = BattleManager::Instance->BattleEffectParent->Instantiate<MineBombObject>(MineBombObjectTemplate);
    mine.Setup(ListExtensions::Pick(cells, true), damageRatio);
    ZELKAudioManager::Instance->PlaySFX(DigSoundClip);
    co_await Seconds(1.0f / 30);
  }
}

void MineBombObject::Wake() {
  // Off until Setup has moved the mine to its cell, so that it catches nobody where it was
  // created.
  Detector->SetEnabled(false);
  BattleManager::OnPlayerTurnStart.Add(this, &MineBombObject::Explode);
}

void MineBombObject::Setup(GridPoint cell, float damageRatio) {
  Object().SetPosition(FieldCellPosition(cell));
  Point = cell;
  Occupied.push_back(cell);
  DamageRatio = damageRatio;
  Detector->SetEnabled(true);
}

void MineBombObject::OnTriggerEnter(Collider& other) {
  if (auto* enemy = other.Object().Get<EnemyBase>()) Target = enemy;
}

void MineBombObject::Explode() {
  // One that died on the mine, and waits only for its death to be shown, leaves the mine armed.
  if (!Target || !Target->IsAlive() || exploded) return;
  // The object stays for two more seconds while the explosion plays, and a turn that starts in
  // that time must not set it off again.
  exploded = true;
  std::erase(Occupied, Point);
  Detector->SetEnabled(false);
  Mine->SetActive(false);
  Explosion->Play();
  ZELKAudioManager::Instance->PlaySFX(ExplosionSoundClip);
  Target->RatioDamage(Type, DamageRatio);
  Object().Destroy(2);
}

void MineBombObject::OnDestroy() {
  // The cell of an exploded mine may hold a new one by now.
  if (!exploded) std::erase(Occupied, Point);
}

}  // namespace glimmora
