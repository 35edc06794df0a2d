/*
 * Prepares a deck, a field and a board for one battle and works its skill buttons. Enter comes
 * first, as the other methods act on the running battle that it starts. Skills are then requested
 * by a real tap, so a covered button fails the test.
 */
#include "support/SkillRig.h"

#include "battle/BattleManager.h"
#include "battle/Grid.h"
#include "battle/board/PuzzleBoardManager.h"
#include "game/common/BlackBoard.h"
#include "game/progress/PlayerManager.h"

namespace glimmora {

void SkillRig::Enter(const Loadout& loadout, int stage) {
  // A reference to the player's own deck, so the cats added below join it directly.
  auto& deck = PlayerManager::Deck.SelectedCats = loadout.Cats;
  for (ECat cat : DeckPlayData::StartingCats) {
    // A chosen cat keeps out the starting cat of its element.
    if (deck.size() < 4 && std::ranges::count(deck, TypeOf(cat), TypeOf) == 0) deck.push_back(cat);
  }
  SetCatLevels(loadout.Level);
  PlayerManager::Deck.EquippedEquipments.clear();
  for (EEquipment item : loadout.Items) Equip(item, loadout.Level);
  StartBattle(stage);
}

void SkillRig::ClearField() {
  for (Ref<EnemyBase> enemy : EnemyBase::ListEnemiesOnField) enemy->ClearedBySetup();
  BattleManager::Instance->Waves.FrozenTurn = 100;
  Step();
}

Ref<EnemyBase> SkillRig::Place(GridPoint point, int64_t hp, EEnemy rank, EType type) {
  return AddEnemy(point, hp, rank, type);
}

void SkillRig::FillBoard(char letter) {
  const std::string row(ColumnCount, letter);
  SetBoard({row, row, row, row});
}

SkillButton& SkillRig::ButtonOf(ESkill skill) const {
  for (Ref<SkillButton> button : BattleManager::Instance->SkillButtons) {
    if (button->SkillBaseObject->Skill == skill) return *button;
  }
  throw RigFailure("No deck cat has the skill " + ToString(skill));
}

void SkillRig::Request(ESkill skill) {
  ButtonOf(skill).AddSkillPoint(1);
  Tap(ButtonOf(skill).Object());
}

void SkillRig::Cast(ESkill skill) {
  Request(skill);
  // Without this check a tap that did nothing would pass, since the wait below would end at once.
  if (!BlackBoard::IsSkillOnUse) throw RigFailure("The tap did not start " + ToString(skill));
  StepUntil([] { return !BlackBoard::IsSkillOnUse; }, "the skill's end");
}

void SkillRig::SkipTurn() {
  // Both ends of an attack are called by hand, so the turn passes with no link drawn.
  PuzzleBoardManager::OnStartPlayerLinkedCatsAttack();
  BattleManager::Instance->OnFinishCombo();
  AwaitInput();
}

}  // namespace glimmora
