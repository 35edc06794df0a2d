#pragma once

#include <optional>

namespace glimmora {

// The failed page's damage buff for the next battle. `BlackBoard` hands it over within a run; it is also stored until
// that battle's set-up takes it, so a run that ends first keeps it for the next.
void GrantNextBattleBuff(int percent);
// The damage factor, none without a buff. The buff is used up.
std::optional<float> TakeNextBattleBuff();

}  // namespace glimmora
