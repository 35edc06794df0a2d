/*
 * Places children by setting their anchors, pivots, offsets and sizes, from the current padding
 * and child sizes. The four stack layouts share Stack, which works on an axis along the stack and
 * one across it, so one body serves rows and columns. The spread layout uses anchor fractions
 * instead, and so its cells follow the parent's size.
 */
#include "framework/screen/Layouts.h"

namespace glimmora {

void StackLayout::Stack(EAxis along, float edge, bool expandChildren) const {
  const EAxis across = along == X ? Y : X;
  const auto point = [along](float onAxis, float offAxis) {
    return along == X ? Vec2(onAxis, offAxis) : Vec2(offAxis, onAxis);
  };
  const auto hang = [&](SceneObject& object, float pivot, bool expand, Vec2 size) {
    object.Pivot = point(edge, pivot);
    object.AnchorMin = point(edge, expand ? 0 : pivot);
    object.AnchorMax = point(edge, expand ? 1 : pivot);
    object.SizeDelta = size;
  };
  const Vec2 padding = PaddingMin() + PaddingMax();
  const float leadingPadding = (edge == 0 ? PaddingMin() : PaddingMax())[along];
  const float direction = edge == 0 ? 1 : -1;
  // Slides from the near padding to minus the far one: paddings of 10 and 30 with a pivot of 0.5
  // give -10.
  const float cross = Lerp(PaddingMin()[across], -PaddingMax()[across], Pivot);

  float length = 0, gap = 0;
  for (Node child : Object().Children()) {
    const Vec2 size = child->Size();
    // The gap is zero before the first child only. Sizes 100 and 50 with a spacing of 10 start at
    // 0 and 110 and make a length of 160.
    length += std::exchange(gap, Spacing);
    // An expanded child is anchored to both sides, so its size across is relative to the parent
    // and the negative padding narrows it.
    hang(*child, Pivot, expandChildren, expandChildren ? point(size[along], -padding[across]) : size);
    child->AnchoredPosition = point(direction * (leadingPadding + length), cross);
    length += size[along];
  }
  hang(Object(), 0.5f, true, point(length + padding[along], 0));
}

void ZELKSpreadLayout::Refresh() {
  // At least one column and row, since both are divided by below.
  SpreadGrid = glm::max(SpreadGrid, 1);
  Fill(Object(), {0, 0}, {1, 1});
  int index = 0;
  for (Node child : Object().Children()) {
    // Anchors count upwards, so the row is turned over: in 3 columns and 2 rows, index 4 gets cell
    // (1, 0), the middle of the lower row.
    const Vec2 cell(index % SpreadGrid.x, SpreadGrid.y - 1 - index / SpreadGrid.x);
    Fill(*child, cell / Vec2(SpreadGrid), (cell + 1.0f) / Vec2(SpreadGrid));
    ++index;
  }
}

void ZELKSpreadLayout::Fill(SceneObject& object, Vec2 anchorMin, Vec2 anchorMax) const {
  object.Pivot = Vec2(0.5f);
  object.Stretch(anchorMin, anchorMax);
  object.SetOffsets(PaddingMin(), -PaddingMax());
}

}  // namespace glimmora
