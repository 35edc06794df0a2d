/*
 * Draws an enemy's body, HP, hits and death, its ice and its blinking eyes. The ice can be shown,
 * hidden quietly, or broken with particles.
 */
#include "battle/field/EnemyViewer.h"

#include "engine/math/Random.h"
#include "game/common/GlimmoraExtensions.h"

namespace glimmora {

void EnemyViewer::UpdateSkin(Sprite body, Sprite shape) {
  Body->Sprite = body;
  FillLayer->Sprite = AdditiveLayer->Sprite = shape;
}

// Zero or less clears the text.
void EnemyViewer::ShowHP(int64_t hp) { HP->Text = hp > 0 ? GlimmoraExtensions::ToDamageString(hp) : ""; }

void EnemyViewer::ShowHit(Color attackColor) {
  HitSparks->StartColor = attackColor;
  HitSparks->Play();
}

void EnemyViewer::ShowDeath(Color ownColor) {
  DeathBurst->StartColor = ownColor;
  DeathBurst->Play();
}

void EnemyIceController::Show() {
  IceRenderer->SetEnabled(true);
  Breaker->Stop();
}

void EnemyIceController::Hide() {
  IceRenderer->SetEnabled(false);
  Breaker->Stop();
}

void EnemyIceController::Break() {
  IceRenderer->SetEnabled(false);
  Breaker->Play();
}

void EnemyEyeBlinker::SetEyes(Sprite open, Sprite close) {
  Open = open;
  Close = close;
  Show(open);
}

Routine EnemyEyeBlinker::Blink() {
  Show(Open);
  // The random first wait keeps enemies that appear together from blinking in step.
  co_await Seconds(Random::Range(0.5f, 2.0f));
  // Open and Close are read afresh each time, so new eyes from SetEyes are picked up mid-loop.
  for (;;) {
    Show(Close);
    co_await Seconds(Random::Range(0.1f, 0.2f));
    Show(Open);
    co_await Seconds(Random::Range(2.0f, 3.5f));
  }
}

}  // namespace glimmora
