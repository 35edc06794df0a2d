/*
 * When a piece blasts, lays a beam over each column and over the piece's row where the board's
 * rules say that it hits, and adds a burst at the piece itself.
 */
#include "effects/feedback/BlastBeamSpawner.h"

#include "battle/Grid.h"
#include "battle/board/BoardRules.h"
#include "battle/board/PuzzleBoardManager.h"
#include "engine/render/ParticleSystem.h"
#include "game/common/GlimmoraExtensions.h"
#include "game/data/DataManager.h"

namespace glimmora {

void BlastBeamSpawner::Wake() { PuzzleBoardManager::OnBlast.Add(this, &BlastBeamSpawner::ShowBlast); }

void BlastBeamSpawner::ShowBlast(const PuzzleBase& blaster) {
  // Board points count in cells, so 7 columns would put the middle at x = 3, and 6 at 2.5, between
  // two cells.
  const Vec2 middle = Vec2(ColumnCount - 1, BoardRowCount - 1) / 2.0f;
  for (int column = 0; column < ColumnCount; ++column) {
    // A blast may cover columns beside the piece's own, so each is asked about; of the rows, just
    // the piece's own is.
    if (BoardRules::BlastsColumn(blaster, column)) Show(ColumnBeam, {column, middle.y}, blaster);
  }
  if (BoardRules::BlastsRow(blaster, blaster.Point().y)) Show(RowBeam, {middle.x, blaster.Point().y}, blaster);
  Show(Burst, blaster.Point(), blaster);
}

void BlastBeamSpawner::Show(const Template& effect, Vec2 boardPoint, const PuzzleBase& blaster) {
  const Node object = EffectParent->Instantiate(effect);
  object->SetPosition(Object().Position() + Vec3(boardPoint * GlimmoraExtensions::BoardSquareSize, 0));
  for (auto system : object->GetAllInChildren<ParticleSystem>()) {
    system->StartColor = DataManager::Type().Get(blaster.LinkType).Color;
  }
  object->Destroy(1);
}

}  // namespace glimmora
