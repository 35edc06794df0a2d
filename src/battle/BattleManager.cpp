/*
 * Runs a battle as a chain of routines and events. Setup resets the state, reads the deck and
 * shows the stage number; the end of that toast fills the board, and once the pieces rest the
 * first enemy turn begins. Turns then alternate: the board reports the end of the player's action
 * through OnFinishCombo, which waits for shots and enemies before the enemies move again. An
 * emptied field or an enemy at the border can decide the result, and Leave stops the routines and
 * opens the next page. StageWinFlag and ResultFlag tell later steps of the chain what has been
 * decided.
 */
#include "battle/BattleManager.h"

#include "battle/NextBattleBuff.h"
#include "battle/board/PuzzleBoardManager.h"
#include "battle/field/EnemyBase.h"
#include "battle/field/EnemySpawnController.h"
#include "battle/field/Projectile.h"
#include "battle/field/StageCreator.h"
#include "battle/ui/BattleHud.h"
#include "battle/ui/CameraShaker.h"
#include "effects/equipment/EquipmentBase.h"
#include "effects/feedback/Toasts.h"
#include "effects/skills/PoisonCloudObject.h"
#include "effects/skills/SkillButton.h"
#include "effects/skills/SkillQueueController.h"
#include "engine/services/Device.h"
#include "framework/audio/ZELKAudioManager.h"
#include "framework/screen/ZELKFlagCamera.h"
#include "framework/ui/UIEvent.h"
#include "game/common/BlackBoard.h"
#include "game/data/DataManager.h"
#include "game/debug/TestManager.h"
#include "game/progress/PlayerManager.h"

namespace glimmora {
namespace {

std::vector<BattleManager::PlayerBattleData> ReadDeck() {
  std::vector<BattleManager::PlayerBattleData> deck;
  for (ECat cat : PlayerManager::Deck.SelectedCats) {
    const CatData& data = DataManager::Cat().Get(cat);
    const CatPlayDataRow& row = *PlayerManager::Cat.GetRow(cat);
    const auto ability = [&](ECatStat stat) { return data.GetAbility(stat).GetValue(row.Status.Level); };
    // The size before the push, so the first cat gets 0 and the third 2. The same number picks the
    // cat's button in SkillButtons.
    deck.push_back({.Index = static_cast<int>(deck.size()),
                    .Type = data.Type,
                    .Tier = data.Tier,
                    .Skill = row.SelectedSkill,
                    .Cat = cat,
                    .Level = row.Status.Level,
                    .SP = ability(ECatStat::SP),
                    .StandardDamage = ability(ECatStat::Attack),
                    .CriticalRate = ability(ECatStat::CriticalRate),
                    .CriticalWeight = ability(ECatStat::Critical)});
  }
  return deck;
}

}  // namespace

const BattleManager::PlayerBattleData* BattleManager::FindPlayerData(EType type) {
  // The result points into the list and must not be kept past the next Setup, which replaces it.
  // Of two cats with one element, the first in deck order is found.
  const auto data = std::ranges::find(ListPlayerBattleData, type, &PlayerBattleData::Type);
  return data == ListPlayerBattleData.end() ? nullptr : &*data;
}

void BattleManager::Wake() {
  // A second instance goes before it subscribes; otherwise each event would be handled twice.
  if (Instance) return Object().Destroy();
  Instance = this;
  Hud->PauseButton->OnClick.Add(this, &BattleManager::OnBackButton);
  StageNumberToast::OnEndShow.Add(this, &BattleManager::FirstTurnSetup);
  ResultTextToast::OnEndShow.Add(this, &BattleManager::ShowStageResult);
  PuzzleBoardManager::OnStartPlayerLinkedCatsAttack.Add(this, &BattleManager::OnFinishedPlayerTurnAction);
  PuzzleBoardManager::OnFinishFirstPuzzleSetupAnimation.Add(this, &BattleManager::SetAsPlayingState);
  EnemyBase::OnClearEnemiesOnField.Add(this, &BattleManager::WinStage);
  EnemyBase::OnEnemyIsToPenetrateBorder.Add(this, &BattleManager::LoseAnimation);
  TestManager::OnForceWin.Add(this, &BattleManager::ForceWin);
  TestManager::OnForceLose.Add(this, &BattleManager::LoseAnimation);
}

// Coming and going.

void BattleManager::Setup() {
  // Stopping comes first, so that the board drops its references before the nodes are destroyed,
  // and a clean-up still pending from Leave cannot run into the new battle. Until IsBattlePage is
  // set again below, WinStage ignores a field that the clean-up empties.
  StopBattle();
  SetupClearObjects();
  BlackBoard::IsBattlePage = true;
  ZELKFlagCamera::SetFlag(ECameraFlag::Battle);
  ZELKAudioManager::Instance->PlayBGM(BattleLoopClip);
  StageWinFlag = ResultFlag = false;
  TurnIndex = LinkedPuzzleLength = 0;
  Waves = {StageCreator::GetNewStageEnemySpawnData()};
  ListPlayerBattleData = ReadDeck();
  SetupSkillsAndEquipment();

  const std::optional<float> buff = TakeNextBattleBuff();
  OneTimeBuff = buff.value_or(1);

  const int stage = PlayerManager::Stage.CurrentStageNumber;
  Hud->Setup(stage, static_cast<int>(Waves.ListEnemySpawnData.size()), buff.has_value());
  StageNumberToast->Setup(stage);
  Device::Get().ReclaimMemory();
}

void BattleManager::SetupSkillsAndEquipment() {
  for (const PlayerBattleData& cat : ListPlayerBattleData) SkillButtons[cat.Index]->Setup(cat.Cat, cat.Type, cat.Index);
  SkillQueueController::Instance->Setup();
  for (Ref<EquipmentBase> item : Equipments->GetAll<EquipmentBase>()) item->Setup();
}

void BattleManager::OnBackButton() {
  if (IsUndecided()) Hud->TogglePause();
}

void BattleManager::Leave(const std::string& pageName) {
  StopBattle();
  // Started after StopBattle, which would otherwise stop it along with the rest.
  StartRoutine(LateClearForSafe());
  UIEvent::OpenPage(pageName);
}

void BattleManager::StopBattle() {
  BlackBoard::IsBattlePage = BlackBoard::IsPlaying = BlackBoard::IsEnemyTurn = BlackBoard::IsPlayerTurn = false;
  StopAllRoutines();
  StageNumberToast->Hide();
  ClearTextToast->Hide();
  OnResetBattle();
}

Routine BattleManager::LateClearForSafe() {
  co_await NextFrame();
  co_await NextFrame();
  SetupClearObjects();
  co_await NextFrame();
  Device::Get().ReclaimMemory();
}

void BattleManager::SetupClearObjects() {
  for (Ref<EnemyBase> enemy : EnemyField->GetAllInChildren<EnemyBase>()) enemy->ClearedBySetup();
  for (Node parent : {EnemyField, PuzzleBoard, ProjectileParent, BattleEffectParent}) {
    for (Node child : parent->Children()) {
      // Switched off first, so that nothing of it runs in what is left of the frame.
      child->SetActive(false);
      child->Destroy();
    }
  }
  for (Node parent : {SkillEffectParent, TextEffectParent}) {
    for (Node child : parent->Children()) child->SetActive(false);
  }
}

// The turns.

void BattleManager::FirstTurnSetup() {
  if (!IsUndecided()) return;
  PuzzleBoardManager::Instance->CreateFirstPuzzles();
  OnStartBattle();
  StartRoutine(AwaitFirstFill());
}

void BattleManager::SetAsPlayingState() { BlackBoard::IsPlaying = true; }

Routine BattleManager::AwaitFirstFill() {
  co_await Until([] { return PuzzleBoardManager::Instance->IsPuzzleMoveFinished(); });
  StartEnemyTurn(true);
}

void BattleManager::StartEnemyTurn(bool countTurn) {
  if (ResultFlag) return;
  BlackBoard::IsEnemyTurn = true;
  // Raised before the count goes up, so listeners still read the previous TurnIndex. The first
  // enemy turn then makes it 1.
  OnEnemyTurnStart();
  if (countTurn) ++TurnIndex;
  StartRoutine(EnemyTurn());
}

Routine BattleManager::EnemyTurn() {
  const auto& enemies = EnemyBase::ListEnemiesOnField;
  // An empty field drops the freeze, so a row is taken at once. Otherwise a freeze of 2 lets the
  // enemies move for two turns without a new row, and the third turn takes one.
  if (enemies.empty()) Waves.FrozenTurn = 0;
  for (Ref<EnemyBase> enemy : enemies) enemy->SetTurnedNextPoint();
  for (Ref<EnemyBase> enemy : enemies) enemy->MoveByTurn();

  if (Waves.FrozenTurn > 0) {
    --Waves.FrozenTurn;
  } else {
    ZELKAudioManager::Instance->PlaySFX(EnemyMoveSoundClip);
    EnemySpawnController::Instance->SpawnEnemies(Waves.TakeRow());
  }

  // After the last enemy has fallen there is neither enemy nor row left, so nothing is waited for
  // and the turn runs straight on to the announcement.
  if (!enemies.empty() || Waves.hasRestEnemies()) {
    co_await Until(&EnemyBase::IsEnemiesMoveFinished);
    OnFinishMoveAllEnemies();
  }
  EndEnemyTurn();
}

void BattleManager::EndEnemyTurn() {
  BlackBoard::IsEnemyTurn = false;
  // Kept until now because the shots of a link read it as they are fired.
  LinkedPuzzleLength = 0;
  StartPlayerTurn();
}

void BattleManager::StartPlayerTurn() {
  OnStartPlayerTurnIndex(TurnIndex);
  if (StageWinFlag) return AnnounceWin();
  OnPlayerTurnStart();
  // After a loss the board is not asked, so it is not redrawn and no turn is passed. If it has no
  // move even after a redraw, IsPlayerTurn stays false and the turn passes by itself.
  if (ResultFlag || PuzzleBoardManager::Instance->EnsureMove()) {
    BlackBoard::IsPlayerTurn = true;
  } else {
    StartRoutine(PassTurn());
  }
}

void BattleManager::OnFinishedPlayerTurnAction() {
  // From here WinStage neither announces an emptied field nor starts the next turn for it; the end
  // of the action leads to both.
  BlackBoard::IsPlayerTurn = false;
  OnActionEnd();
}

// Slowly enough for the player to see that there was nothing to do.
Routine BattleManager::PassTurn() {
  co_await Seconds(0.8f);
  co_await AwaitEndOfAction();
}

Routine BattleManager::AwaitEndOfAction() {
  co_await Until([] { return Projectile::ListProjectile.empty(); });
  co_await Until(&EnemyBase::IsEnemiesAnimationFinished);
  // The dead are listed until the end of the frame.
  co_await NextFrame();
  StartEnemyTurn(true);
}

Routine BattleManager::AwaitEndOfSkills() {
  const SkillQueueController& queue = *SkillQueueController::Instance;
  co_await Until([&queue] { return !queue.HasRestSkillQueue() && !queue.IsCurrentSkillEffectCalculating; });
  co_await EndOfFrame();
  // The player has made no move, so the turn keeps its number: if the field is cleared this way in
  // turn 5, a new row comes and OnStartPlayerTurnIndex reports 5 again.
  StartEnemyTurn(false);
}

void BattleManager::AddSkillPoint(int index, float skillPoint) { SkillButtons[index]->AddSkillPoint(skillPoint); }

// The result.

bool BattleManager::IsUndecided() const { return BlackBoard::IsBattlePage && !StageWinFlag && !ResultFlag; }

void BattleManager::Decide() {
  BlackBoard::IsPlaying = false;
  // Time stops only from the frame after the window opens.
  Hud->PauseWindow->SetActive(false);
  OnFinishBattle();
}

// The field has been emptied.
void BattleManager::WinStage() {
  if (!IsUndecided()) return;
  if (!Waves.hasRestEnemies()) {
    StageWinFlag = true;
    Decide();
    // Otherwise the action under way plays out, and the next player turn announces it.
    if (BlackBoard::IsPlayerTurn) AnnounceWin();
  } else if (std::exchange(BlackBoard::IsPlayerTurn, false)) {
    // Input is closed by now, so a second clearing before the new turn does not come here again.
    // During an action the flag is false as well, and AwaitEndOfAction starts the next turn.
    Waves.FrozenTurn = 0;
    StartRoutine(AwaitEndOfSkills());
  }
}

void BattleManager::ForceWin() {
  if (!BlackBoard::IsBattlePage) return;
  // Without waves WinStage takes the deciding branch. AnnounceWin then covers a win that WinStage
  // left for later, and does nothing if the win is already announced or a loss has begun.
  Waves = {};
  WinStage();
  AnnounceWin();
}

void BattleManager::AnnounceWin() {
  if (std::exchange(ResultFlag, true)) return;
  ClearTextToast->Play();
  for (Ref<ParticleSystem> confetti : Confetti) confetti->Play();
  ZELKAudioManager::Instance->PlaySFX(ClearTextEffectSoundClip);
}

void BattleManager::LoseAnimation() {
  // The debug panel has stopped the board, so an action that won the stage will not get to announce it.
  if (BlackBoard::IsBattlePage && StageWinFlag) return AnnounceWin();
  if (!IsUndecided()) return;
  // Makes StartEnemyTurn refuse, so a routine that is still waiting out an action cannot open
  // another turn during the collapse.
  ResultFlag = true;
  Decide();
  StartRoutine(Collapse());
}

Routine BattleManager::Collapse() {
  BattleFieldShaker->Shake(0.2f, 0.2f, 0.7f, 0.2f);
  ZELKAudioManager::Instance->PlaySFX(EarthquakeSoundClip);
  co_await Seconds(0.72f);
  // The last step, since Leave stops this object's routines, this one among them.
  ShowStageResult(false);
}

// Effects.

void BattleManager::PlayBossBGM() {
  ZELKAudioManager::Instance->PlayBGMTransition(BossTransitionClip, 1.15f, BossLoopClip);
}

void BattleManager::ShowEffect(const Template& effect, Vec3 position, float seconds) {
  const Node object = SkillEffectParent->Instantiate(effect);
  object->SetPosition(position);
  // It has to remove itself, as the clean-up just switches off what SkillEffectParent holds.
  object->Destroy(seconds);
}

void BattleManager::ShowDeathEffect(Vec3 position, const std::string& cause) {
  if (cause == "METEOR") ShowEffect(MeteorDeathEffect, position, 4);
  if (cause == "MINEBOMB") ShowEffect(MineBombDeathEffect, position, 4);
}

void BattleManager::ShowEnemyPoisoned(Vec3 position, float scale) {
  auto& skull = PoisonSkullEffectObject::Pool.Get(PoisonedSkullEffectTemplate, SkillEffectParent);
  // A pooled skull may still have the place and size of its last use, so both are set before it
  // starts.
  skull.Object().SetPosition(position);
  skull.Object().LocalScale = Vec3(scale);
  skull.Setup();
}

}  // namespace glimmora
