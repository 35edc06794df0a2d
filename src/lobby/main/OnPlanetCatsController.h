#pragma once

#include "engine/ui/Image.h"

namespace glimmora {

class OnPlanetCatsViewer : public Component {
 public:
  // In deck order.
  std::vector<Ref<ui::Image>> SelectedCats;

  void UpdateCats(int index, Sprite portrait) { SelectedCats[index]->Sprite = portrait; }
};

// Keeps the cats on the planet the same as those in the deck.
class OnPlanetCatsController : public Component {
 public:
  Ref<OnPlanetCatsViewer> Viewer;

  void UpdateCats();

 private:
  void Wake() override;
};

}  // namespace glimmora
