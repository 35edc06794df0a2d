#pragma once

namespace glimmora {

class MainScene;

// The two counters on `scene.CurrencyBar`, and the tokens that fly to them.
void BuildCurrencyBar(MainScene& scene);

}  // namespace glimmora
