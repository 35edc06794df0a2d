/*
 * Declares the call that adds the stage clear page to a scene.
 */
#pragma once

namespace glimmora {

class MainScene;

void BuildClearPage(MainScene& scene);

}  // namespace glimmora
