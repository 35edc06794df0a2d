/*
 * Lets a bot play one battle frame by frame until the game leaves the battle page, and adds the
 * outcome to the run.
 */
#include "Run.h"

#include "battle/BattleManager.h"
#include "effects/skills/SkillButton.h"
#include "game/common/BlackBoard.h"
#include "game/progress/PlayerManager.h"
#include "support/Bot.h"
#include "support/GameRig.h"

namespace glimmora {
namespace {

// Shots move and hit in fixed steps, so long frames give the same battles in a fraction of the time.
constexpr double FrameSeconds = 0.1;
// Measured on the game's clock: at 0.1 seconds a frame, about 9,000 frames.
constexpr std::chrono::minutes LongestBattle{15};

}  // namespace

const BattleRecord& Run::Fight(GameRig& game, Bot& bot) {
  const UtcTime start = game.Clock.Now;
  BattleRecord battle{.Stage = PlayerManager::Stage.CurrentStageNumber};
  game.StepUntil(&BlackBoard::AllowPuzzleLinkInput, "the first turn");
  for (const auto& cat : BattleManager::ListPlayerBattleData) battle.Skills.push_back(cat.Skill);

  std::set<ESkill> filled;
  while (game.Page() == "BATTLE") {
    if (game.Clock.Now - start > LongestBattle) throw RigFailure("A battle did not end");
    for (Ref<SkillButton> button : BattleManager::Instance->SkillButtons) {
      // Looked at before the bot acts, so a gauge that it empties in this same frame still counts.
      // The button's index must match the order of the skills noted above.
      if (button->IsFull()) filled.insert(battle.Skills[button->Index]);
    }
    battle.Turns = BattleManager::Instance->TurnIndex;
    bot.Act();
    game.StepFrame(FrameSeconds);
  }
  bot.Lift();

  battle.Won = game.Page() == "CLEAR";
  battle.Seconds = std::chrono::duration<float>(game.Clock.Now - start).count();
  battle.Filled.assign(filled.begin(), filled.end());
  // The reference holds only until the next fight, which may move the records; copy what must last
  // longer.
  return Battles.emplace_back(battle);
}

}  // namespace glimmora
