/*
 * Creates the containers that arrange other widgets: rows, columns, scrolling lists and an area
 * clear of screen cut-outs. They build on each other, as a column is a row turned vertical and a
 * list scrolls a column docked to its top.
 */
#include "scenes/widgets/Layouts.h"

#include "engine/render/Screen.h"
#include "scenes/widgets/Pictures.h"

namespace glimmora {
namespace {

class SafeAreaFitter : public Component {
  void Wake() override {
    Screen::OnResize.Add(this, &SafeAreaFitter::Fit);
    // The event reports later changes only, so the first fit is made here.
    Fit();
  }
  // Dividing by the screen's size turns pixels into anchor fractions. On a screen of 1000 by 2000,
  // a safe area from (0, 50) to (1000, 1900) gives anchors (0, 0.025) and (1, 0.95).
  void Fit() { Object().Stretch(Screen::SafeArea().Min / Screen::Size(), Screen::SafeArea().Max / Screen::Size()); }
};

}  // namespace

Widget<ui::LayoutGroup> Row(Node parent, float spacing) {
  const auto row = Group(parent, "Row").With<ui::LayoutGroup>();
  row->Spacing = spacing;
  return row;
}

Widget<ui::LayoutGroup> Column(Node parent, float spacing) {
  const auto column = Row(parent, spacing).Named("Column");
  column->Vertical = column->FitContent = true;
  return column;
}

Widget<ui::ScrollView> ScrollList(Node parent, float spacing, float padding) {
  const auto list = Group(parent, "List").Stretch().With<ui::ScrollView>();
  // The height of 0 is just a start, as `FitContent` makes the column as long as its children.
  const auto content = Column(list, spacing).Named("Content").Dock(side::Top, 0);
  content->Padding = padding;
  list->Content = content;
  return list;
}

Widget<SceneObject> SafeArea(Node canvas) {
  const auto area = Group(canvas, "SafeArea").Stretch();
  area.With<SafeAreaFitter>();
  return area;
}

}  // namespace glimmora
