#pragma once

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "scenes/widgets/Widget.h"

namespace glimmora {

// These line up whichever of their children are shown, about their own middle.
Widget<ui::LayoutGroup> Row(Node parent, float spacing);
Widget<ui::LayoutGroup> Column(Node parent, float spacing);

// Fills its parent. Its `Content` is a column as long as its children.
Widget<ui::ScrollView> ScrollList(Node parent, float spacing, float padding = 0);

// The part of a full-screen canvas that no notch or system bar covers.
Widget<SceneObject> SafeArea(Node canvas);

}  // namespace glimmora
