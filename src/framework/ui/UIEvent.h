#pragma once

#include <string>

#include "engine/scene/Event.h"

namespace glimmora {

using StringEvent = Event<const std::string&>;

// All navigation goes through these, by the name of a page or popup.
struct UIEvent {
  static inline StringEvent OpenPage, OpenPopup, ClosePopup;
  static inline Event<> CloseAllPopups;
};

}  // namespace glimmora
