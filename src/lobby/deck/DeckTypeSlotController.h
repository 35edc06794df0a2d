#pragma once

#include "engine/ui/Image.h"
#include "framework/localization/ZELKLocalizer.h"
#include "game/data/TypeDataLibrary.h"

namespace glimmora {

class DeckCatSlotController;

class DeckTypeSlotViewer : public Component {
 public:
  Ref<ui::Image> Ribbon, Frame;
  std::vector<Ref<ui::Image>> RibbonStraps, Icons;
  Ref<ZELKLocalizer> Title;

  void UpdateSkin(const CatTypeInventoryFrameSkin& skin);
};

// The row of one element's cats. It makes its slots from the cat table when it wakes.
class DeckTypeSlotController : public Component {
 public:
  EType Type{};
  Template DeckCatSlotTemplate;
  // The first slot stands on its left edge and the last on its right.
  Node SlotLayout;
  Ref<DeckTypeSlotViewer> Viewer;
  std::vector<Ref<DeckCatSlotController>> Slot;

  void UpdateSkin();
  void SetupSlots();

 private:
  void Wake() override { SetupSlots(); }
};

}  // namespace glimmora
