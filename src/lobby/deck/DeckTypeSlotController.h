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

// The row of one element's cats. When it wakes it takes its skin from the type table and makes its slots from the
// cat table.
class DeckTypeSlotController : public Component {
 public:
  // Only the type is set before it wakes.
  CatTypeInventoryFrameSkin Skin;
  Template DeckCatSlotTemplate;
  // The first slot stands on its left edge and the last on its right.
  Node SlotLayout;
  Ref<DeckTypeSlotViewer> Viewer;
  std::vector<Ref<DeckCatSlotController>> Slot;

  void UpdateSkin();
  void SetupSlots();

 private:
  void Wake() override;
};

}  // namespace glimmora
