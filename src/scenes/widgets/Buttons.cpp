/*
 * Assembles buttons in layers: `BlankButton` makes a tinted face that sinks and sounds through
 * `Tappable`, and the other builders add a label, an icon or both to it. Contents are stretched
 * relative to the face, so a button can be resized after it is built, as `Large` does. They sit a
 * little above the middle, by `ButtonFaceLift`.
 */
#include "scenes/widgets/Buttons.h"

#include "framework/audio/OnClickSoundButton.h"
#include "scenes/widgets/Pictures.h"
#include "scenes/widgets/Texts.h"

namespace glimmora {
namespace {

// The names stand in the order of `Tone`'s members, which index them: `Tone::Info` is 2 and gives
// "ui/button_info". A new tone needs its name at the same place.
std::string FaceOf(Tone tone) {
  constexpr const char* Names[] = {"primary", "confirm", "info", "danger", "plain"};
  return std::string("ui/button_") + Names[static_cast<int>(tone)];
}

// The text's room is what the icon leaves of the face, whatever size the button is given.
template <class T>
Widget<T> BesideIcon(Widget<T> text, const std::string& icon) {
  Picture(text.Object().Parent(), icon).Size(92).At(side::Left, 84, ButtonFaceLift);
  // The bottom margin is larger than the top one by twice the lift, which moves the middle up by
  // the lift itself. On a face 170 high, margins of 16 and 32 leave 122, centred 8 above the
  // middle.
  return text.FontSize(theme::ButtonText).Stretch(136, 16, 44, 16 + 2 * ButtonFaceLift);
}

}  // namespace

Widget<ui::Button> Tappable(Node object) {
  const Widget<ui::Button> button = object->Add<ui::Button>();
  button.With<OnClickSoundButton>();
  return button;
}

Widget<ui::Button> TapArea(Node object) {
  const Widget<ui::Button> button = object->Add<ui::Button>();
  button->PressedScale = 1;
  return button;
}

Widget<ui::Button> BlankButton(Node parent, Tone tone) {
  return Tappable(Picture(parent, FaceOf(tone)).Size(440, 170));
}

Widget<ui::Button> TextButton(Node parent, const std::string& key, Tone tone) {
  const auto button = BlankButton(parent, tone).Named(key);
  Label(button, key).Named("Label").FontSize(theme::ButtonText).Stretch(36, 16, 36, 16 + 2 * ButtonFaceLift);
  return button;
}

Widget<ui::Button> IconButton(Node parent, const std::string& icon, Tone tone) {
  const auto button = BlankButton(parent, tone).Size(170);
  // Stretched between fractions of the face, the icon grows with the button. Its middle is at 0.54
  // of the height, 6.8 units above the centre of a face of 170.
  Picture(button, icon).Named("Icon").Object().Stretch({0.2f, 0.24f}, {0.8f, 0.84f});
  return button;
}

Widget<ui::Button> IconTextButton(Node parent, const std::string& icon, const std::string& key, Tone tone) {
  const auto button = BlankButton(parent, tone).Named(key);
  BesideIcon(Label(button, key).Named("Label"), icon);
  return button;
}

Widget<ui::Button> Large(Widget<ui::Button> button, float width) {
  // The button must already hold a label, since the first one found is used without a check.
  button.Object().GetAllInChildren<ui::Label>().front()->FontSize = theme::TitleText;
  return button.Size(width, 200);
}

PriceTag PriceButton(Node parent, const std::string& currencyIcon, Tone tone) {
  const auto button = BlankButton(parent, tone).Named("Buy");
  return {button, BesideIcon(Text(button).Named("Price"), currencyIcon)};
}

}  // namespace glimmora
