/*
 * Chooses moves by searching the links on the board and weighing the damage that each would do,
 * then plays them through the pointer over several frames. `Act` plans only while the finger is
 * up: a skill button comes first, and otherwise `MoveSearch` tries links and asks its `Judge` for
 * their worth. The chosen points go into `stroke`, from which each call takes one. When the stroke
 * is used up, or the board stops taking input, the next call lifts the finger.
 */
#include "support/Bot.h"

#include "battle/BattleManager.h"
#include "battle/Grid.h"
#include "battle/board/BoardRules.h"
#include "battle/board/PuzzleBoardManager.h"
#include "battle/board/PuzzleInputController.h"
#include "battle/field/EnemyBase.h"
#include "effects/skills/SkillBase.h"
#include "effects/skills/SkillButton.h"
#include "engine/render/Camera.h"
#include "engine/services/Input.h"
#include "engine/ui/Pointer.h"
#include "game/common/BlackBoard.h"
#include "game/common/GlimmoraExtensions.h"
#include "game/data/DataManager.h"
#include "support/GameRig.h"

namespace glimmora {
namespace {

// Judges moves by the damage that they would deal, which counts for more the nearer its enemy is.
class Judge {
 public:
  Judge() {
    for (Ref<EnemyBase> enemy : EnemyBase::ListEnemiesOnField) {
      if (!enemy->IsAlive()) continue;
      for (GridPoint cell : enemy->Points()) {
        // Only the cells in the enemy's own row count, so an enemy several rows high is listed
        // once in a column, and a wide one in each column that it spans.
        if (cell.y == enemy->Point().y) columns[cell.x].push_back(enemy.Get());
      }
    }
    for (auto& column : columns) std::ranges::stable_sort(column, {}, [](auto* enemy) { return enemy->Point().y; });
  }

  float Worth(const Puzzles& fired) const {
    // A long link is worth a little even with nothing to hit: it earns skill points and a special piece.
    float worth = 0.02f * static_cast<float>(fired.size());
    std::array<size_t, ColumnCount> killed{};
    std::array<float, ColumnCount> dealt{};
    EType type = EType::None;
    for (Ref<PuzzleBase> puzzle : fired) {
      // A paw takes the type of the last other piece before it, so paws at the start of a link are
      // judged with no type.
      if (!puzzle->IsPaw()) type = puzzle->LinkType;
      const int x = puzzle->Point().x;
      // All enemies in this column are already reckoned dead, so further pieces there add nothing.
      if (killed[x] == columns[x].size()) continue;

      const EnemyBase& enemy = *columns[x][killed[x]];
      // No cat is found for a type that the team lacks, such as None. The first cat's damage
      // stands in.
      const auto* cat = BattleManager::FindPlayerData(type);
      const float damage = (cat ? *cat : BattleManager::ListPlayerBattleData.front()).StandardDamage *
                           DataManager::Type().Get(enemy.EnemyType).GetDamageWeight(type);
      const auto hp = static_cast<float>(enemy.RestHP);
      const float urgency = std::pow(1.6f, static_cast<float>(FieldRowCount - enemy.Point().y));
      // Damage beyond the rest of the enemy's HP earns nothing. With 100 HP and hits of 60, the
      // first adds 0.6 of the urgency, the second 0.4 and then the half for the kill, 1.5 in all.
      worth += urgency * std::min(damage, hp - dealt[x]) / hp;
      dealt[x] += damage;
      if (dealt[x] < hp) continue;
      worth += urgency / 2;
      // What a hit deals beyond the kill is not carried over to the next enemy in the column.
      dealt[x] = 0;
      ++killed[x];
    }
    return worth;
  }

 private:
  // Nearest first.
  std::array<std::vector<const EnemyBase*>, ColumnCount> columns;
};

class MoveSearch {
 public:
  MoveSearch(const Puzzles& board, size_t longestLink)
      : board(board), longestLink(longestLink), followers(board.size()), isLinked(board.size()) {
    // Works out once which pieces may follow which, so that the search only walks these lists of
    // indices.
    for (size_t from = 0; from < board.size(); ++from) {
      for (size_t to = 0; to < board.size(); ++to) {
        if (board[to]->Linkable && BoardRules::CanFollow(*board[to], *board[from])) followers[from].push_back(to);
      }
    }
    for (size_t first = 0; first < board.size(); ++first) {
      // Like a person, it does not see every way through a large cluster.
      patience = 40;
      if (board[first]->Linkable) Extend(first);
    }
  }

  Puzzles Best;

 private:
  // Searches depth first. The piece is taken off `link` and `isLinked` again before returning, so
  // the caller finds both as it left them.
  void Extend(size_t next) {
    link.push_back(board[next]);
    isLinked[next] = true;
    // Links are weighed at every length, so a short one can beat the longer ones that grow out of
    // it.
    Consider();
    for (size_t follower : followers[next]) {
      // The patience is shared by all branches from one first piece and is spent only on steps
      // that are otherwise possible. Starting at 40, it allows 39 extensions.
      if (link.size() < longestLink && !isLinked[follower] && --patience > 0) Extend(follower);
    }
    isLinked[next] = false;
    link.pop_back();
  }

  void Consider() {
    if (link.size() == 1 && !link.front()->IsSpecial()) return;
    if (std::ranges::all_of(link, [](auto puzzle) { return puzzle->IsPaw(); })) return;
    Puzzles fired = link;
    // Walks `link` and appends to the copy, `fired`, so the loop is not disturbed. Specials that
    // are only hit by a blast set off no blast of their own here.
    for (Ref<PuzzleBase> puzzle : link) {
      if (puzzle->IsSpecial()) std::ranges::copy(BoardRules::BlastTargets(board, *puzzle), std::back_inserter(fired));
    }
    // On a tie the earlier link stays, which keeps the choice the same for the same board.
    if (const float worth = judge.Worth(fired); worth > bestWorth) {
      bestWorth = worth;
      Best = link;
    }
  }

  const Puzzles& board;
  const size_t longestLink;
  const Judge judge;
  std::vector<std::vector<size_t>> followers;
  std::vector<bool> isLinked;
  Puzzles link;
  float bestWorth = 0;
  int patience = 0;
};

// The skills that only win time are kept until the enemies are near.
bool IsWorthCasting(ESkill skill) {
  const bool winsTime = skill == ESkill::Freeze || skill == ESkill::Knockback;
  return std::ranges::any_of(EnemyBase::ListEnemiesOnField, [winsTime](auto enemy) {
    return enemy->IsAlive() && (!winsTime || enemy->Point().y < FieldRowCount / 2);
  });
}

}  // namespace

Vec2 Bot::ScreenPointOf(GridPoint boardPoint) {
  const Vec3 origin = PuzzleBoardManager::Instance->PuzzleBoardParent->Position();
  return PuzzleInputController::Instance->InputCamera->WorldToScreen(origin +
                                                                     GlimmoraExtensions::ToBoardPosition(boardPoint));
}

Puzzles Bot::ChooseMove(size_t longestLink) {
  return MoveSearch(PuzzleBoardManager::Instance->ListPuzzleOnBoard, longestLink).Best;
}

Ref<SkillButton> Bot::ChooseSkill() {
  for (Ref<SkillButton> button : BattleManager::Instance->SkillButtons) {
    if (button->IsFull() && !button->IsUnusable() && IsWorthCasting(button->SkillBaseObject->Skill)) return button;
  }
  return {};
}

void Bot::Act() {
  // A link of three pieces takes four calls: a press, two moves, and the release here. The next
  // move is planned in the call after that.
  if (!BlackBoard::AllowPuzzleLinkInput() || (finger && stroke.empty())) return Lift();
  if (!finger) {
    if (const Ref<SkillButton> button = UsesSkills ? ChooseSkill() : nullptr) {
      stroke.push_back(ui::ScreenPointOf(button->Object()));
    } else {
      for (Ref<PuzzleBase> puzzle : ChooseMove(LongestLink)) stroke.push_back(ScreenPointOf(puzzle->Point()));
    }
    if (stroke.empty()) return;
  }
  finger ? Input::Move(stroke.front()) : Input::Press(stroke.front());
  finger = stroke.front();
  stroke.pop_front();
}

void Bot::Lift() {
  stroke.clear();
  // Empties `finger` while releasing at the last point visited, so a second call releases nothing.
  if (finger) Input::Release(*std::exchange(finger, {}));
}

std::string Bot::PlayBattle(GameRig& game, double mostSeconds) {
  const auto playOn = [&] {
    Act();
    return game.Page() != "BATTLE";
  };
  game.StepUntil(playOn, "the end of the battle", mostSeconds);
  return game.Page();
}

}  // namespace glimmora
