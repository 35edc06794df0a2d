#pragma once

namespace glimmora {

class MainScene;

// The shop, main and deck pages on their strip, the bars around them, and the bridge that leads away from them.
void BuildLobby(MainScene& scene);

}  // namespace glimmora
