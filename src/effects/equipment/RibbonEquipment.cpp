/*
 * Decides for each piece of a link how far it travels along the link before it leaves, and how
 * much its damage weighs.
 */
#include "effects/equipment/RibbonEquipment.h"

#include "battle/BattleManager.h"
#include "battle/board/PuzzleBase.h"
#include "battle/board/PuzzleBoardManager.h"
#include "battle/field/EnemyBase.h"

namespace glimmora {
namespace {

// One that is dying is no target: a shot would fly through it.
bool FacesEnemy(Ref<PuzzleBase> piece) {
  return std::ranges::any_of(EnemyBase::ListEnemiesOnField, [column = piece->Point().x](Ref<EnemyBase> enemy) {
    return enemy->IsAlive() && std::ranges::count(enemy->Points(), column, [](GridPoint cell) { return cell.x; }) > 0;
  });
}

}  // namespace

void RibbonEquipment::Wake() { PuzzleBoardManager::OnRibbonEquipmentRateHit.Add(this, &RibbonEquipment::Ribbon); }

void RibbonEquipment::Ribbon(const std::vector<Ref<PuzzleBase>>& link) {
  for (auto piece = link.begin(); piece != link.end(); ++piece) {
    const auto exit = std::find_if(piece, link.end(), FacesEnemy);
    if (exit == link.end()) {
      (*piece)->RibbonDamageWeight = 1;
      (*piece)->Spin(true);
      continue;
    }

    std::vector<GridPoint> route;
    // If a link runs through columns 0, 1 and 2 and only column 2 has an enemy, the first piece
    // gets three points, the second two, and the third just its own.
    for (auto step = piece; step <= exit; ++step) route.push_back((*step)->Point());
    (*piece)->RibbonDamageWeight = EquipmentValue();
    (*piece)->SpinTrueAndFollow(route);
    // Several pieces can share an exit, but only one stands right before it, so the exit gets a
    // single bow.
    if (exit == piece + 1) BattleManager::Instance->ShowEffect(BowTemplate, (*exit)->Object().Position(), 1.5f);
    Announce();
  }
}

}  // namespace glimmora
