/*
 * Draws the cycle of stages that holds the current one, at each set-up of the main page and after
 * a jump to another stage. Indices run from 0 within the cycle, and a stage's number is the
 * cycle's first number plus its index. If the play data is not loaded yet, the layout is hidden
 * and a routine waits for it, then draws.
 */
#include "lobby/main/StagePathDisplayController.h"

#include "game/debug/TestManager.h"
#include "game/progress/PlayerManager.h"
#include "lobby/main/LobbyMainPageManager.h"

namespace glimmora {
namespace {

using GlimmoraExtensions::BossCycleIndex;
using GlimmoraExtensions::EliteCycleIndex;
using GlimmoraExtensions::StagesPerCycle;

Color WhiteIf(bool lit) { return lit ? Color::White : Color::Grey; }

}  // namespace

void StagePathDisplayViewer::UpdateStageNumber(int firstStageNumber) {
  for (int index = 0; index < StagesPerCycle; ++index) Numbers[index]->Text = std::to_string(firstStageNumber + index);
}

void StagePathDisplayViewer::UpdatePath(int lastIndex) {
  // With lastIndex 3, paths 0 to 2 show grey, path 3 shows white and the later ones are hidden.
  for (int index = 0; index < StagesPerCycle; ++index) {
    Paths[index]->SetActive(index <= lastIndex);
    Paths[index]->Color = WhiteIf(index >= lastIndex);
  }
}

void StagePathDisplayViewer::UpdateChipSize(int enlargeIndexSize) {
  for (int index = 0; index < StagesPerCycle; ++index)
    Chips[index]->Object().LocalScale = index == enlargeIndexSize ? EnlargeScale : Vec3(1);
}

void StagePathDisplayViewer::ActiveStage(int index, bool active) {
  Chips[index]->Color = Numbers[index]->Color = WhiteIf(active);
}

void StagePathDisplayController::Wake() {
  LobbyMainPageManager::OnStartSetupLobbyMainPage.Add(this, &StagePathDisplayController::Setup);
  TestManager::OnJumpStage.Add(this, &StagePathDisplayController::Setup);
}

void StagePathDisplayController::Setup() {
  if (PlayerManager::LoadComplete) return SetStageDisplay();
  Layout->SetActive(false);
  StartRoutine(WaitPlayData());
}

Routine StagePathDisplayController::WaitPlayData() {
  co_await Until([] { return PlayerManager::LoadComplete; });
  SetStageDisplay();
}

void StagePathDisplayController::SetStageDisplay() {
  Layout->SetActive(true);
  const int current = PlayerManager::Stage.CurrentStageNumber;
  const int first = GlimmoraExtensions::StageNumberToCycleStartStageNumber(current);
  // Stage 13 in a cycle that starts at 11 has index 2.
  const int currentIndex = current - first;

  Viewer->UpdateStageNumber(first);
  Viewer->UpdatePath(currentIndex);
  Viewer->UpdateChipSize(currentIndex);
  for (int index = 0; index < StagesPerCycle; ++index) {
    // The elite place has a list of its own. The stage type is the index into either list, so each
    // needs an entry for every type that can come up in it.
    const auto& chips = index == EliteCycleIndex ? Elite : Normal;
    Viewer->UpdateChipType(index, chips[static_cast<int>(PlayerManager::Stage.GetStageType(first + index))]);
    Viewer->ActiveStage(index, index >= currentIndex);
  }
  // A cycle that was drawn for the path is stored as it is shown.
  PlayerManager::Save();
  LightMarker(currentIndex);
}

void StagePathDisplayController::LightMarker(int currentIndex) {
  for (int index = 0; index < StagesPerCycle; ++index) {
    // The boss place colours Devil instead of a text. The caption is a reference, so the
    // assignment below colours it together with the stage.
    Color& caption = index == BossCycleIndex ? Devil->Color : Text[index]->Color;
    Stage[index]->Color = caption = WhiteIf(index == currentIndex);
  }
}

}  // namespace glimmora
