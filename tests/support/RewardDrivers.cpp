/*
 * Helps tests of rewards: it counts what the player owns, compares draws with what the tables
 * unlock, and drives the chest and result pages. DrawnAroundAnUnlock and AllUnlockedAroundAnUnlock
 * build maps with the same keys, so that a test can set one against the other. The page drivers
 * build on each other, from RevealChest through OpenChest to FinishClearPage.
 */
#include "support/RewardDrivers.h"

#include <stdexcept>

#include "framework/ui/UIEvent.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"

namespace glimmora {

std::map<std::string, int> OwnedByName() {
  std::map<std::string, int> owned{{"STAR", PlayerManager::Star}, {"RUBY", PlayerManager::Ruby}};
  for (const auto& row : PlayerManager::Cat.Rows) owned[DataManager::Cat().Get(row.Cat).NameTextKey] = row.Status.Stack;
  for (const auto& row : PlayerManager::Equipment.Rows) {
    owned[DataManager::Equipment().Get(row.Equipment).EquipmentNameKey] = row.Status.Stack;
  }
  return owned;
}

EShopItem KindOf(const RewardItem& item) {
  // The cast relies on the tiers having the same numbers as their kinds in EShopItem.
  if (const auto* cat = std::get_if<ECat>(&item)) return static_cast<EShopItem>(DataManager::Cat().Get(*cat).Tier);
  if (std::holds_alternative<EEquipment>(item)) return EShopItem::Equipment;
  return item == RewardItem(ECurrency::Ruby) ? EShopItem::Ruby : EShopItem::Star;
}

namespace {

// The light normal cat and the arrow are unlocked at stage 4.
constexpr int UnlockingStage = 4;
constexpr int StagesAroundAnUnlock[] = {UnlockingStage - 1, UnlockingStage};

}  // namespace

UnlockedDraws DrawnAroundAnUnlock(const std::function<std::vector<RewardItem>()>& draw) {
  UnlockedDraws drawn;
  for (const int stage : StagesAroundAnUnlock) {
    // The stage stays changed afterwards, at the later of the two.
    PlayerManager::Stage.HighestStageNumber = stage;
    // So many draws that an unlocked item is unlikely to be missed; the sets drop the repeats.
    for (int i = 0; i < 1000; ++i) {
      for (const RewardItem& item : draw()) {
        // Currencies are left out, since no stage unlocks them and the other map has none.
        if (std::holds_alternative<ECat>(item) || std::holds_alternative<EEquipment>(item))
          drawn[{stage, KindOf(item)}].insert(item);
      }
    }
  }
  return drawn;
}

UnlockedDraws AllUnlockedAroundAnUnlock() {
  UnlockedDraws unlocked;
  for (const int stage : StagesAroundAnUnlock) {
    for (const CatData& cat : DataManager::Cat().DB) {
      // What was unlocked earlier counts too, so the set for stage 4 contains the one for stage 3.
      if (cat.UnlockStage <= stage) unlocked[{stage, static_cast<EShopItem>(cat.Tier)}].insert(cat.Cat);
    }
    for (const EquipmentData& item : DataManager::Equipment().DB) {
      if (item.UnlockStage <= stage) unlocked[{stage, EShopItem::Equipment}].insert(item.Equipment);
    }
  }
  // Or a draw one stage off would pass unseen.
  const auto unlocksThere = [](const auto& rows) {
    return std::ranges::any_of(rows, [](const auto& row) { return row.UnlockStage == UnlockingStage; });
  };
  if (!unlocksThere(DataManager::Cat().DB) || !unlocksThere(DataManager::Equipment().DB))
    throw std::logic_error("the tables no longer unlock a cat and an item at the stage that the unlock tests use");
  return unlocked;
}

void RevealChest(GameRig& game) {
  game.AwaitPage("GACHA");
  game.TapWhenReady("ChestPage/Chest");
  // The condition also acts: while reveals are on show it taps them on, once for each time that
  // StepUntil asks.
  const auto isComplete = [&] {
    if (game.IsShown("ChestPage/Reveals")) game.Tap("ChestPage/Anywhere");
    return game.IsShown("ChestPage/Confirm");
  };
  game.StepUntil(isComplete, "the chest's summary");
}

void OpenChest(GameRig& game) {
  RevealChest(game);
  game.TapWhenReady("ChestPage/Confirm");
}

void ShowResult(GameRig& game, const std::string& page, int stage, int highestStage) {
  PlayerManager::Stage.CurrentStageNumber = stage;
  // The highest stage never falls below the one played: stage 5 with the default 0 gives 5, and
  // with 9 it gives 9.
  PlayerManager::Stage.HighestStageNumber = std::max(stage, highestStage);
  UIEvent::OpenPage(page);
  game.Step();
}

void FinishClearPage(GameRig& game) {
  game.AwaitPage("CLEAR");
  // The page offers either a chest or cards; with cards it takes the first.
  game.TapWhenReady(game.IsShown("ClearPage/OpenChest") ? "ClearPage/OpenChest" : "ClearPage/Card0/Faces");
  const auto isFinished = [&] {
    // Opens chests from within the condition, as another may follow. The frames this takes do not
    // count towards the 120 seconds, because StepUntil adds up only its own.
    if (game.Page() == "GACHA") OpenChest(game);
    return game.Page() == "MAIN" || game.CanTap(game.TryFind("ClearPage/Home"));
  };
  game.StepUntil(isFinished, "the end of the clear page", 120);
  game.Wait(0.5);
}

}  // namespace glimmora
