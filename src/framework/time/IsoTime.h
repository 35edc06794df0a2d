#pragma once

#include <optional>
#include <string_view>

#include "engine/services/Clock.h"

namespace glimmora {

// Reads an ISO-8601 date and time with its UTC offset, such as "2024-05-01T23:59:59.5+09:00". Any other text is none.
std::optional<UtcTime> ParseIsoTime(std::string_view text);

}  // namespace glimmora
