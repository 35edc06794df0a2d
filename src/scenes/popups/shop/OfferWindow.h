#pragma once

#include "scenes/widgets/Widgets.h"

namespace glimmora {

// A popup that presents one thing under turning light, with a line of text and room for buttons below.
struct OfferWindow {
  static constexpr float ButtonsY = -440;

  OfferWindow(Node root, const std::string& titleKey, const std::string& light);

  // A picture in the light, for the code to fill in.
  Widget<ui::Image> Goods(float scale) const;
  Widget<ui::Label> Amount() const;
  Widget<ZELKLocalizer> Name(const std::string& key = "") const;
  // In the name's place: up to two lines.
  void Note(const std::string& key) const;

  Widget<ui::Image> Panel, Showcase;
  Widget<ui::Button> Close;
};

}  // namespace glimmora
