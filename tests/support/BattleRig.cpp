/*
 * Sets up and drives battles for tests by writing the game's static records, the board and the
 * field, and by feeding the pointer. Setup that a battle reads, such as the stage number or the
 * boss flags, is written before its page opens, while the board and the field can be laid out only
 * once a battle exists. Moves build on each other: `PlayTurn` links, `Link` traces and releases,
 * and the turn ends when input is allowed again.
 */
#include "support/BattleRig.h"

#include "battle/BattleManager.h"
#include "battle/board/PuzzleBoardManager.h"
#include "battle/field/EnemySpawnController.h"
#include "engine/services/Input.h"
#include "framework/ui/UIEvent.h"
#include "game/common/BlackBoard.h"
#include "game/progress/PlayerManager.h"

namespace glimmora {

BattleRig::BattleRig(const RigOptions& options) : GameRig(options) { Boot(); }

void BattleRig::SetCatLevels(int level) {
  for (CatPlayDataRow& row : PlayerManager::Cat.Rows) row.Status.Level = level;
}

void BattleRig::Equip(EEquipment equipment, int level) {
  // Replaces the whole status, so a stack or level that the item had is lost. The slots are raised
  // to the maximum before the item is equipped.
  PlayerManager::Equipment.GetRow(equipment)->Status = {.Known = true, .Level = level};
  PlayerManager::Deck.AvailableEquipmentSlotCount = DeckPlayData::MaxSlotCount;
  PlayerManager::Deck.Equip(equipment);
}

void BattleRig::OpenBattle(int stage) {
  PlayerManager::Stage.CurrentStageNumber = stage;
  UIEvent::OpenPage("BATTLE");
}

void BattleRig::StartBattle(int stage) {
  OpenBattle(stage);
  AwaitInput();
}

void BattleRig::StartBossBattle(EType type, int stage) {
  BlackBoard::TestBossOnly = true;
  BlackBoard::TestBossType = type;
  StartBattle(stage);
}

void BattleRig::AwaitInput() { StepUntil(&BlackBoard::AllowPuzzleLinkInput, "the player's turn"); }

void BattleRig::PlayUntil(const std::function<bool()>& condition, const std::string& what) {
  // The condition is asked before the bot acts, so a condition that already holds costs no move.
  const auto playOn = [&] {
    if (condition()) return true;
    Bot.Act();
    return false;
  };
  StepUntil(playOn, what, 600);
}

void BattleRig::GoHome() {
  // The bot may be in the middle of a link. Its finger is lifted, and a frame is stepped, before
  // the tap on Home uses the same pointer.
  if (!BlackBoard::IsPaused) PressBack();
  Bot.Lift();
  Step();
  Tap("PauseWindow/Home");
}

void BattleRig::SetBoard(const std::array<std::string, 4>& rows) {
  constexpr std::string_view Cats = "FTIW", Specials = "|-+#";
  for (Ref<PuzzleBase> puzzle : PuzzleBoardManager::Instance->ListPuzzleOnBoard) {
    // Row 0 of the board is the bottom one, so the strings are read from the last: the piece at x
    // 2, y 0 takes `rows[3].at(2)`.
    const char letter = rows.rbegin()[puzzle->Point().y].at(puzzle->Point().x);
    const size_t cat = Cats.find(letter), special = Specials.find(letter);
    // A letter that is no cat falls back on the first starting cat. For '+', `cat` is npos and
    // `special` is 2, which is then cast to the special type.
    puzzle->SetCat(DeckPlayData::StartingCats[cat == Cats.npos ? 0 : cat]);
    puzzle->PuzzleType = letter == 'P'              ? EPuzzleType::Paw
                         : special == Specials.npos ? EPuzzleType::Linker
                                                    : EPuzzleType::Special;
    if (puzzle->IsPaw()) puzzle->LinkType = EType::None;
    if (puzzle->IsSpecial()) puzzle->SpecialType = static_cast<ESpecialPuzzleType>(special);
    if (letter == '.') puzzle->SetFrozen();
    puzzle->ShowCover();
  }
}

PuzzleBase& BattleRig::PuzzleAt(GridPoint point) const {
  for (Ref<PuzzleBase> puzzle : PuzzleBoardManager::Instance->ListPuzzleOnBoard) {
    if (puzzle->Point() == point) return *puzzle;
  }
  throw RigFailure("The board has a hole");
}

void BattleRig::EmptyField() {
  // The waves are emptied as well, or new enemies could follow those that are cleared here.
  BattleManager::Instance->Waves = {};
  for (Ref<EnemyBase> enemy : EnemyBase::ListEnemiesOnField) enemy->ClearedBySetup();
  Step();
}

EnemyBase& BattleRig::AddEnemy(GridPoint point, int64_t hp, EEnemy rank, EType type) {
  return EnemySpawnController::Instance->CreateEnemy(rank, point, type, hp);
}

void BattleRig::Trace(const std::vector<GridPoint>& points) {
  // Needs at least one point. All the moves are fed before a frame is stepped.
  Input::Press(Bot::ScreenPointOf(points.front()));
  for (GridPoint point : points) Input::Move(Bot::ScreenPointOf(point));
  Step(2);
}

void BattleRig::Release() {
  Input::Release(Input::Current().Position);
  Step();
}

void BattleRig::Link(const std::vector<GridPoint>& points) {
  Trace(points);
  Release();
}

void BattleRig::PlayTurn(const std::vector<GridPoint>& points) {
  Link(points);
  // An accepted link ends the player's turn, so a turn that still runs means that the board
  // refused it. Without this check `AwaitInput` could return at once, as if a turn had passed.
  if (BlackBoard::IsPlayerTurn) throw RigFailure("The move was not accepted");
  AwaitInput();
}

}  // namespace glimmora
