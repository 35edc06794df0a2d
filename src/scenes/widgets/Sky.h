#pragma once

#include "scenes/widgets/Widget.h"

namespace glimmora {

// The night sky with its stars, over the whole parent.
Widget<SceneObject> NightSky(Node parent);

}  // namespace glimmora
