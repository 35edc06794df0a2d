#pragma once

#include "framework/localization/ZELKLocalizer.h"
#include "scenes/widgets/Theme.h"
#include "scenes/widgets/Widget.h"

namespace glimmora {

// All text is white with an ink outline, centred, in the body size. For the world, give a font size in world units.

// Text that the code composes, such as a number.
Widget<ui::Label> Text(Node parent, std::string text = "");
// Text from the language pack. The object is named after the key.
Widget<ZELKLocalizer> Label(Node parent, std::string key = "");

}  // namespace glimmora
