#pragma once

namespace glimmora {

class BattleManager;

// Gives the battle the ten items, and makes the slots of its top bar show when they act.
void BuildEquipment(BattleManager& battle);

}  // namespace glimmora
