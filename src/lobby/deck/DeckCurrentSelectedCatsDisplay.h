#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/Enums.h"

namespace glimmora {

// The portrait of one cat of the deck.
class DeckCurrentCatSlotController : public Component {
 public:
  // The back is the frame of the cat's element.
  Ref<ui::Image> Icon, Back;
  Ref<ui::Label> Level;

  void Setup(ECat cat);
  // No sprite leaves the icon out.
  void SetSprite(Sprite sprite);
};

// The bar of the deck's four cats.
class DeckCurrentSelectedCatsDisplay : public Component {
 public:
  std::vector<Ref<DeckCurrentCatSlotController>> Slots;

 private:
  void Wake() override;
  void UpdateCurrent();
  void UpdateCurrentCatsArray();

  // Whether it has shown the deck yet, and what it showed last.
  bool init = false;
  std::vector<ECat> arrayCat;
};

}  // namespace glimmora
