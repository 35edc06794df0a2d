#pragma once

#include "scenes/widgets/Widget.h"

namespace glimmora {

// The object's own place is the planet's crest.
Widget<SceneObject> PlanetWithCats(Node parent);

}  // namespace glimmora
