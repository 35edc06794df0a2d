/*
 * Reads from the deck whether the item is equipped, then lets the subclass set or reset its
 * values.
 */
#include "effects/equipment/EquipmentBase.h"

#include "framework/audio/ZELKAudioManager.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"

namespace glimmora {

void EquipmentBase::Setup() {
  Equipped = PlayerManager::Deck.IsSelectedEquipment(Equipment);
  if (!Equipped) return ResetValues();
  // The level must be stored before SetValues runs, because overrides call EquipmentValue there,
  // and that reads it.
  equipmentLevel = PlayerManager::Equipment.GetRow(Equipment)->Status.Level;
  SetValues();
}

float EquipmentBase::EquipmentValue() const { return DataManager::Equipment().Get(Equipment).GetValue(equipmentLevel); }

void EquipmentBase::Announce() {
  if (!Equipped || Time::Now() < quietUntil) return;
  quietUntil = Time::Now() + 0.3;
  ZELKAudioManager::Instance->PlaySFX(EffectSoundClip);
  OnTakeEffect(Equipment);
}

}  // namespace glimmora
