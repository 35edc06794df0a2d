/*
 * Places active children one after another along one axis, centred on the parent.
 */
#include "engine/ui/LayoutGroup.h"

namespace glimmora::ui {

void LayoutGroup::Arrange() {
  const int axis = Vertical ? 1 : 0;
  std::vector<Node> children = Object().Children();
  std::erase_if(children, [](Node child) { return !child->IsActiveSelf(); });
  // Heights grow upward, so the last child is placed first.
  if (Vertical) std::ranges::reverse(children);

  // Cancels the one spacing too many: two children of 100 with a spacing of 10 give 210.
  float length = children.empty() ? 0 : -Spacing;
  for (Node child : children) {
    // Inner groups that set their own length must do so before it is added up.
    if (auto* inner = child->Get<LayoutGroup>(); inner && inner->FitContent) inner->Arrange();
    child->AnchorMin[axis] = child->AnchorMax[axis] = 0.5f;
    length += child->SizeDelta[axis] + Spacing;
  }
  if (FitContent) Object().SizeDelta[axis] = length + 2 * Padding;

  float edge = -length / 2;
  for (Node child : children) {
    child->AnchoredPosition[axis] = edge + child->SizeDelta[axis] * child->Pivot[axis];
    edge += child->SizeDelta[axis] + Spacing;
  }
}

}  // namespace glimmora::ui
