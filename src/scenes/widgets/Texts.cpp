/*
 * Creates text in the shared style; a localised label is such a text with a localizer added to the
 * same object.
 */
#include "scenes/widgets/Texts.h"

#include "scenes/widgets/Pictures.h"

namespace glimmora {

Widget<ui::Label> Text(Node parent, std::string text) {
  const auto label = Group(parent, "Text").With<ui::Label>();
  label->Text = std::move(text);
  label->Font = theme::Font;
  label->Material = theme::Outlined;
  label->FontSize = theme::BodyText;
  return label;
}

Widget<ZELKLocalizer> Label(Node parent, std::string key) {
  // The key is copied into the name here, before the next line moves it away.
  const auto localizer = Text(parent).Named(key.empty() ? "Label" : key).With<ZELKLocalizer>();
  localizer->KEY = std::move(key);
  return localizer;
}

}  // namespace glimmora
