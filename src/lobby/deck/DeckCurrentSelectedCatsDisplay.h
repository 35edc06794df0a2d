#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/Enums.h"

namespace glimmora {

// The portrait of one cat of the deck.
class DeckCurrentCatSlotController : public Component {
 public:
  Ref<ui::Image> Icon, Back;
  Ref<ui::Label> Level;

  void Setup(ECat cat);
};

// The bar of the deck's four cats.
class DeckCurrentSelectedCatsDisplay : public Component {
 public:
  std::vector<Ref<DeckCurrentCatSlotController>> Slots;

 private:
  void Wake() override;
  void UpdateCurrent();

  // As last shown; none before the first time.
  std::optional<std::vector<ECat>> arrayCat;
};

}  // namespace glimmora
