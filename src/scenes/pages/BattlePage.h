/*
 * Declares the builder that adds the battle page to a scene.
 */
#pragma once

namespace glimmora {

class MainScene;

void BuildBattlePage(MainScene& scene);

}  // namespace glimmora
