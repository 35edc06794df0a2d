#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "scenes/widgets/Widget.h"

namespace glimmora {

class ResultPage;

// Lays a shade over the sky, and returns the 1440 x 2880 frame that a result page is laid out in.
Widget<SceneObject> ResultFrame(Node canvas, Color shade);

// The row along the frame's bottom with its home button, and the page's music.
Widget<ui::LayoutGroup> ResultButtons(ResultPage& page, Node frame);

Widget<ui::Button> AdButton(Node parent);
// Goes behind an ad button, and is seen once that is gone.
Widget<ui::Image> TakenMark(Node parent);

enum class Mood { Cheering, Sad };
// The player's four cats side by side, standing on the group's position.
Widget<SceneObject> DeckCats(Node parent, Mood mood);

}  // namespace glimmora
