/*
 * Ranks the cats and items that the player owns and works out which cat is best levelled next. All
 * of it reads the current progress and changes none, so a caller asks again after each purchase.
 * Decks are compared by one strength figure, built from the attack of their cats.
 */
#include "DeckPlan.h"

#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"

namespace glimmora {
namespace {

using Attacks = std::map<ECat, float>;

float AttackAt(ECat cat, int level) { return DataManager::Cat().Get(cat).GetAbility(ECatStat::Attack).GetValue(level); }

Attacks OwnedAttacks() {
  Attacks attacks;
  for (const CatPlayDataRow& row : PlayerManager::Cat.Rows) {
    if (row.Status.Known) attacks[row.Cat] = AttackAt(row.Cat, row.Status.Level);
  }
  return attacks;
}

// Sorted by attack, the first cat of each element stays, because inserting an element a second
// time reports false. Of Fire 50, Ice 40 and Fire 30, the last goes.
std::vector<ECat> BestOf(const Attacks& attacks) {
  std::vector<ECat> cats;
  for (const auto& [cat, attack] : attacks) cats.push_back(cat);
  std::ranges::stable_sort(cats, std::greater(), [&](ECat cat) { return attacks.at(cat); });
  std::set<EType> elements;
  std::erase_if(cats, [&](ECat cat) { return !elements.insert(TypeOf(cat)).second; });
  cats.resize(DeckPlayData::StartingCats.size());
  return cats;
}

// Every cat has a quarter of the board, so a weak one counts for more than its share of the sum.
float Strength(const Attacks& attacks) {
  float strength = 0;
  // With logarithms a doubling adds about 0.69, be it from 10 to 20 or from 100 to 200.
  for (ECat cat : BestOf(attacks)) strength += std::log(attacks.at(cat));
  return strength;
}

}  // namespace

std::vector<ECat> BestCats() { return BestOf(OwnedAttacks()); }

std::vector<EEquipment> BestItems() {
  using enum EEquipment;
  // The order is the ranking. Erasing keeps it, so the cut to the slot count drops the least
  // useful.
  std::vector items{Ribbon, Stamp, Arrow, Charger, Battery, Flame, Paint, Poison, Dice, Gun};
  std::erase_if(items, [](EEquipment item) { return !PlayerManager::Equipment.IsKnown(item); });
  items.resize(std::min<size_t>(items.size(), PlayerManager::Deck.AvailableEquipmentSlotCount));
  return items;
}

int OwnedItemCount() {
  return static_cast<int>(
      std::ranges::count_if(PlayerManager::Equipment.Rows, [](const auto& row) { return row.Status.Known; }));
}

std::optional<Training> BestTraining() {
  const Attacks owned = OwnedAttacks();
  const float strength = Strength(owned);
  std::optional<Training> best;
  float bestGain = 0;
  for (const auto& [cat, attack] : owned) {
    const LevelUpTable& prices = DataManager::Price().GetCatLevelUp(DataManager::Cat().Get(cat).Tier);
    // A copy, so that the trial levels below leave the player's row as it is.
    InventoryItemStatus status = PlayerManager::Cat.GetRow(cat)->Status;
    Attacks trained = owned;
    // Tries every level that the copies allow, even after one without gain, as a cat outside the
    // deck adds nothing until it overtakes its rival. A gain of 0.2 for 100 stars (0.002) loses to
    // 0.5 for 200 (0.0025).
    for (Training training{cat};;) {
      const LevelUpCost cost = prices.GetPriceTuple(status.Level);
      if (!cost.HasNextLevel || status.Stack < cost.Need) break;
      status.RaiseLevel(cost.Need);
      ++training.Levels;
      training.Stars += cost.Price.Amount;
      trained[cat] = AttackAt(cat, status.Level);
      const float gain = (Strength(trained) - strength) / static_cast<float>(training.Stars);
      if (gain > bestGain) std::tie(best, bestGain) = std::pair(training, gain);
    }
  }
  return best;
}

}  // namespace glimmora
