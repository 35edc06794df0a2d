/*
 * Builds bars from two nested pictures, a back and a tinted fill, and a slider that uses such a
 * bar as its track.
 */
#include "scenes/widgets/Bars.h"

#include "scenes/widgets/Pictures.h"
#include "scenes/widgets/Theme.h"

namespace glimmora {

Bar ProgressBar(Node parent, Vec2 size, Color color) {
  const auto back = Picture(parent, "ui/bar_back").Named("Bar").Size(size.x, size.y);
  return {back, BarFill(back, color)};
}

// The margin of 6 leaves a rim of the back in view: a track 56 high gets a fill 44 high.
Widget<ui::Image> BarFill(Node back, Color color) { return Picture(back, "ui/bar_fill").Stretch(6).Tint(color); }

Widget<ui::Slider> SliderBar(Node parent, float width) {
  const auto slider = Group(parent, "Slider").Size(width, 140).With<ui::Slider>();
  slider->Fill = ProgressBar(slider, {width, 56}, theme::Amber).Fill;
  // The knob overhangs the track's ends, and must be seizable there too.
  slider->Knob = Picture(slider, "ui/slider_knob").Size(120).BlockInput();
  return slider;
}

}  // namespace glimmora
