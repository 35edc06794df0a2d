#pragma once

#include "framework/core/Enum.h"

namespace glimmora {

// The store keeps a language by its member name.
GLIMMORA_ENUM(ESystemLanguage, English = 10, Korean = 23, Unknown = 42);

}  // namespace glimmora
