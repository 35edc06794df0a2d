/*
 * Gives each entity a numbered slot whose generation rises on destruction, so an old Id finds
 * nothing once the slot is reused.
 */
#include "engine/scene/Ref.h"

#include <stdexcept>
#include <string>

namespace glimmora {

Entity::Entity() {
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<uint32_t>(slots.size()));
    // Starting at 1 keeps the default Id {0, 0} from naming the first entity.
    slots.push_back({nullptr, 1});
  }
  id = {freeSlots.back(), slots[freeSlots.back()].Generation};
  freeSlots.pop_back();
  slots[id.Index].Target = this;
}

Entity::~Entity() {
  slots[id.Index] = {nullptr, id.Generation + 1};
  freeSlots.push_back(id.Index);
}

void Entity::FailOnEmptyRef(const std::type_info& type) {
  throw std::logic_error(std::string("An empty reference was followed: ") + type.name());
}

}  // namespace glimmora
