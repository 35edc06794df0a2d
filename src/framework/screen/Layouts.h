#pragma once

#include "engine/scene/Component.h"
#include "framework/core/RectFloat4.h"

namespace glimmora {

// Arranges the direct children of its object, when asked to.
class ZELKLayoutBase : public Component {
 public:
  RectFloat4 Padding;

  virtual void Refresh() {}

 protected:
  // The left and bottom padding, and the right and top one.
  Vec2 PaddingMin() const { return {Padding.Left, Padding.Bottom}; }
  Vec2 PaddingMax() const { return {Padding.Right, Padding.Top}; }
};

// Stacks the children from one edge, and makes its object as long as the stack.
class StackLayout : public ZELKLayoutBase {
 public:
  float Spacing = 0;
  // Where the children sit across the stack: 0 is left or bottom.
  float Pivot = 0.5f;

 protected:
  enum EAxis { X, Y };

  // `edge` is 0 for the left or bottom edge and 1 for the other.
  void Stack(EAxis along, float edge, bool expandChildren) const;
};

class ZELKTopDownLayout : public StackLayout {
 public:
  bool ExpandChildWidth = true;

  void Refresh() override { Stack(Y, 1, ExpandChildWidth); }
};

class QIXBottomUpLayout : public StackLayout {
 public:
  bool ExpandChildWidth = true;

  void Refresh() override { Stack(Y, 0, ExpandChildWidth); }
};

class QIXLeftForwardLayout : public StackLayout {
 public:
  bool ExpandChildHeight = true;

  void Refresh() override { Stack(X, 0, ExpandChildHeight); }
};

class ZELKRightReverseLayout : public StackLayout {
 public:
  bool ExpandChildHeight = true;

  void Refresh() override { Stack(X, 1, ExpandChildHeight); }
};

// Fills its parent with equal cells, row by row from the upper left. Both it and each cell are padded.
class ZELKSpreadLayout : public ZELKLayoutBase {
 public:
  // Columns and rows.
  GridPoint SpreadGrid{1};

  void Refresh() override;

 private:
  void Fill(SceneObject& object, Vec2 anchorMin, Vec2 anchorMax) const;
};

}  // namespace glimmora
