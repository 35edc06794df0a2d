#pragma once

#include "game/common/Enums.h"

// What a sensible player wants of the cats and items that they own.
namespace glimmora {

// The strongest cat of each of the four strongest elements, strongest first.
std::vector<ECat> BestCats();
// As many as there are slots, the most useful first.
std::vector<EEquipment> BestItems();
int OwnedItemCount();

// Levels of one cat, for which the copies are there.
struct Training {
  ECat Cat{};
  int Levels = 0;
  int Stars = 0;
};

// The one that strengthens the deck most for its stars, be it a cat that must first catch up with the deck.
std::optional<Training> BestTraining();

}  // namespace glimmora
