/*
 * Sets up the lit window that the shop's offers share and adds pictures and texts on request. The
 * constructor makes the panel, showcase and close button; the other methods add a new widget at a
 * set place on every call.
 */
#include "scenes/popups/shop/OfferWindow.h"

#include "scenes/widgets/Celebration.h"

namespace glimmora {

// Members are initialised in the order of their declaration, and Panel has to come first because
// the other two are built inside it.
OfferWindow::OfferWindow(Node root, const std::string& titleKey, const std::string& light)
    : Panel(Window(root, titleKey, {1120, 1200})),
      Showcase(Picture(Panel, "ui/well").Size(980, 640).At(0, 160)),
      Close(CloseCorner(Panel)) {
  Glow(Showcase, 640, theme::Accent);
  Rays(Showcase, light).Size(640);
  Twinkles(Showcase, {800, 520});
}

Widget<ui::Image> OfferWindow::Goods(float scale) const {
  return Group(Showcase, "Goods").With<ui::Image>().Size(400).Scale(scale).At(0, 50);
}

Widget<ui::Label> OfferWindow::Amount() const {
  return Text(Showcase).Named("Amount").FontSize(100).Size(700, 120).At(side::Bottom, 0, 76);
}

Widget<ZELKLocalizer> OfferWindow::Name(const std::string& key) const {
  return Label(Panel, key).Named("Name").FontSize(theme::ButtonText).Size(980, 140).At(0, -255).Tint(theme::Highlight);
}

// Reuses the name's label and place, with body text and wrapping for a longer sentence.
void OfferWindow::Note(const std::string& key) const { Name(key).FontSize(theme::BodyText).Wrap(); }

}  // namespace glimmora
