#pragma once

#include "engine/scene/Routine.h"

namespace glimmora::QIXExtentions {

// Stops the routine, if there is one, and empties the handle.
inline void Halt(RoutineHandle& routine) { std::exchange(routine, {}).Stop(); }

}  // namespace glimmora::QIXExtentions
