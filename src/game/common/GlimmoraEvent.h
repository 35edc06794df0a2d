#pragma once

#include "engine/scene/Event.h"
#include "game/common/Enums.h"

namespace glimmora::GlimmoraEvent {

using CatEvent = Event<ECat>;
using EquipmentEvent = Event<EEquipment>;
using DeckTabEvent = Event<EDeckTab>;
using NavigationEvent = Event<ENaviTab>;
using Float2Event = Event<float, float>;

}  // namespace glimmora::GlimmoraEvent
