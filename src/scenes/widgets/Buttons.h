#pragma once

#include "engine/ui/Button.h"
#include "scenes/widgets/Widget.h"

namespace glimmora {

// Gold, green, blue, red and violet.
enum class Tone { Primary, Confirm, Info, Danger, Plain };

// How far above a button's middle the middle of its face is.
inline constexpr float ButtonFaceLift = 8;

// Makes an object's rectangle a button that sinks and clicks.
Widget<ui::Button> Tappable(Node object);
// The same without sinking or a sound, for backdrops and tap-anywhere areas.
Widget<ui::Button> TapArea(Node object);

// A face with nothing on it yet.
Widget<ui::Button> BlankButton(Node parent, Tone tone);
// Named after the key.
Widget<ui::Button> TextButton(Node parent, const std::string& key, Tone tone);
// Square.
Widget<ui::Button> IconButton(Node parent, const std::string& icon, Tone tone);
// An icon and, right of it, a text.
Widget<ui::Button> IconTextButton(Node parent, const std::string& icon, const std::string& key, Tone tone);

// Gives a button with a text the size of those at the foot of a page.
Widget<ui::Button> Large(Widget<ui::Button> button, float width);

struct PriceTag {
  Widget<ui::Button> Button;
  Widget<ui::Label> Amount;
};
// A currency's icon and an amount for the code to fill in.
PriceTag PriceButton(Node parent, const std::string& currencyIcon, Tone tone);

}  // namespace glimmora
