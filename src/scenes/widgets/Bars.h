#pragma once

#include "engine/ui/Slider.h"
#include "scenes/widgets/Widget.h"

namespace glimmora {

struct Bar {
  Widget<ui::Image> Back;
  // Shows its `FillAmount`.
  Widget<ui::Image> Fill;
};

Bar ProgressBar(Node parent, Vec2 size, Color color);
// A further fill, over those that the bar has.
Widget<ui::Image> BarFill(Node back, Color color);

Widget<ui::Slider> SliderBar(Node parent, float width);

}  // namespace glimmora
