#pragma once

#include "engine/ui/Button.h"
#include "game/common/Enums.h"

namespace glimmora {

class LimitedDisplayViewer : public Component {
 public:
  struct LimitedPackage {
    EShopItem Item{};
    Node Board;
  };

  Node RibbonArea, ExpandButtonArea, ShrinkButtonArea;
  std::vector<LimitedPackage> Boards;

  // Shows the boards of all the items, or of a random one if the count is 1.
  void UpdateView(int showCount, std::vector<EShopItem> items);
  void SetButtons(bool showRibbon, bool showExpandButton, bool showShrinkButton);
};

// The packages that can each be bought once: one of them, or all when expanded.
class LimitedDisplayController : public Component {
 public:
  Ref<LimitedDisplayViewer> Viewer;
  Ref<ui::Button> ExpandButton, ShrinkButton;

  static std::vector<EShopItem> Availables();

  void Setup() { Shrink(); }
  void Expand();
  void Shrink();

 private:
  void Wake() override;
};

}  // namespace glimmora
