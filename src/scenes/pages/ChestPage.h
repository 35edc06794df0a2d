/*
 * Declares the one call that builds this page into a scene.
 */
#pragma once

namespace glimmora {

class MainScene;

void BuildChestPage(MainScene& scene);

}  // namespace glimmora
