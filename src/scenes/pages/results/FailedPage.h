/*
 * Declares the call that adds the stage failed page to a scene.
 */
#pragma once

namespace glimmora {

class MainScene;

void BuildFailedPage(MainScene& scene);

}  // namespace glimmora
