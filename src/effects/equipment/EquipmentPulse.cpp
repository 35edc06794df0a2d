/*
 * Hears of every item that takes effect and pulses only if that item sits in its own slot of the
 * deck.
 */
#include "effects/equipment/EquipmentPulse.h"

#include "effects/equipment/EquipmentBase.h"
#include "game/progress/PlayerManager.h"

namespace glimmora {

void EquipmentPulse::Wake() { EquipmentBase::OnTakeEffect.Add(this, &EquipmentPulse::PulseFor); }

void EquipmentPulse::PulseFor(EEquipment equipment) {
  const auto& slots = PlayerManager::Deck.EquippedEquipments;
  // The deck may hold fewer items than there are slots, so the bound is checked before the lookup.
  if (Slot < std::ssize(slots) && slots[Slot] == equipment) RestartRoutine(pulse, Pulse());
}

Routine EquipmentPulse::Pulse() {
  Sparkle->Play();
  co_await Over(Duration, [this](float t) { Object().LocalScale = Vec3(ScaleCurve(t)); });
}

}  // namespace glimmora
