/*
 * Tints the board's border by battle events: dark once the player's attack starts, bright with a
 * flash of the glow as the player's turn opens, dark at once on a reset.
 */
#include "battle/board/BoardDarknessController.h"

#include "battle/BattleManager.h"
#include "battle/board/PuzzleBoardManager.h"

namespace glimmora {

void BoardDarknessController::Wake() {
  PuzzleBoardManager::OnStartPlayerLinkedCatsAttack.Add(this, &BoardDarknessController::Dark);
  BattleManager::OnPlayerTurnStart.Add(this, &BoardDarknessController::Bright);
  BattleManager::OnResetBattle.Add(this, &BoardDarknessController::DarkInstantly);
}

void BoardDarknessController::DarkInstantly() {
  // A tint or flash still running would overwrite these colours on its next step.
  StopAllRoutines();
  Border->Color = BorderDarkColor;
  BorderGlow->Color.a = 0;
}

void BoardDarknessController::Dark() { StartRoutine(Tint(BorderBrightColor, BorderDarkColor)); }

void BoardDarknessController::Bright() {
  StartRoutine(Tint(BorderDarkColor, BorderBrightColor));
  // Runs beside the tint and outlasts it, 0.5 against 0.15 seconds.
  StartRoutine(Flash());
}

Routine BoardDarknessController::Tint(Color from, Color to) {
  co_await Over(0.15f, [this, from, to](float t) { Border->Color = Lerp(from, to, t); });
}

Routine BoardDarknessController::Flash() {
  co_await Over(0.5f, [this](float t) { BorderGlow->Color.a = GlowCurve(t); });
}

}  // namespace glimmora
