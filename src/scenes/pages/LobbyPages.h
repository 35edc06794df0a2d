#pragma once

namespace glimmora {

class MainScene;

void BuildLobby(MainScene& scene);

}  // namespace glimmora
