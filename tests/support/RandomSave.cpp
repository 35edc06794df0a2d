/*
 * Makes a save by booting a game in an earlier run, overwriting the player's progress with random
 * values and forcing a save. All choices draw on the shared Random, so their order matters:
 * another draw put in between changes what a seed gives. Cats and equipment are collected before
 * the deck is filled, as the deck takes known ones only.
 */
#include "support/RandomSave.h"

#include "engine/math/Random.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"
#include "support/GameRig.h"

namespace glimmora {
namespace {

int OneOf(std::initializer_list<int> values) { return values.begin()[Random::Range(0, std::ssize(values))]; }

void Collect(InventoryItemStatus& status, int mostLevel, const LevelUpTable& prices) {
  // Known rows always get new values; an unknown one stays unknown 3 times in 10.
  if (!status.Known && Random::Value() < 0.3f) return;
  // Levels lie in the upper half: a most of 8 draws 4 to 7, and so gives 5 to 8, cut off at the
  // highest level of the price table.
  const int level = std::min(Random::Range(mostLevel / 2, mostLevel) + 1, prices.HighestLevel());
  status = {.Known = true, .Level = level, .Stack = OneOf({0, 3, 40, 5000})};
}

void ChooseCats(int mostLevel) {
  for (auto& row : PlayerManager::Cat.Rows) {
    Collect(row.Status, mostLevel, DataManager::Price().GetCatLevelUp(DataManager::Cat().Get(row.Cat).Tier));
  }
  DeckPlayData& deck = PlayerManager::Deck;
  for (int change = 0; change < 20; ++change) {
    const ECat cat = AllOf<ECat>()[Random::Range(0, std::ssize(AllOf<ECat>()))];
    const ECat any = deck.SelectedCats[Random::Range(0, std::ssize(deck.SelectedCats))];
    // Takes the place of the selected cat of the same type, or of a random one if that type has
    // none.
    if (PlayerManager::Cat.IsKnown(cat)) deck.ExchangeCat(cat, deck.GetSelectedCat(TypeOf(cat)).value_or(any));
  }
}

void ChooseEquipment(int mostLevel) {
  auto& rows = PlayerManager::Equipment.Rows;
  for (auto& row : rows) Collect(row.Status, mostLevel, DataManager::Price().EquipmentLevelUp);
  DeckPlayData& deck = PlayerManager::Deck;
  deck.AvailableEquipmentSlotCount = Random::Range(DeckPlayData::StartingSlotCount, DeckPlayData::MaxSlotCount + 1);
  // Tries that hit an unknown or already equipped item are lost, so fewer than six may be
  // equipped.
  for (int tries = 0; tries < 6; ++tries) {
    const auto& row = rows[Random::Range(0, std::ssize(rows))];
    if (row.Status.Known && !deck.IsSelectedEquipment(row.Equipment)) deck.Equip(row.Equipment);
  }
}

}  // namespace

Store::Values RandomSave(uint64_t seed) {
  const auto play = [](GameRig& game) {
    game.Boot();
    // Draws the bound first, so that early stages stay frequent beside late ones. The bound is
    // exclusive: 6 gives stages 1 to 5.
    const int stage = Random::Range(1, OneOf({6, 16, 60, 400}));
    PlayerManager::Stage.CurrentStageNumber = PlayerManager::Stage.HighestStageNumber = stage;
    PlayerManager::Star = OneOf({0, 300, 1'000'000, std::numeric_limits<int>::max() - 100});
    PlayerManager::Ruby = OneOf({0, 50, 100'000});
    PlayerManager::RoyalKey = Random::Range(0, 6);
    ChooseCats(OneOf({1, stage / 2, stage, 100}));
    ChooseEquipment(OneOf({1, 8, 100}));
    PlayerManager::ForceSave();
  };
  return EarlierRun(play, {.Seed = seed});
}

}  // namespace glimmora
