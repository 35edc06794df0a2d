#pragma once

namespace glimmora {

class MainScene;

// After everything that the panel acts on.
void BuildDebugPanel(MainScene& scene);

}  // namespace glimmora
