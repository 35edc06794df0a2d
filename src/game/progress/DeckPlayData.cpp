/*
 * Keeps the chosen cats, the equipped items and the lists of what the player has looked at. Play's
 * changes mark the record dirty, and a request that does not fit, such as releasing an item that
 * is not equipped, leaves it untouched. After loading, Repair brings the record back to what the
 * other methods expect: four cats of four elements, and distinct, owned items within the open
 * slots.
 */
#include "game/progress/DeckPlayData.h"

#include <algorithm>
#include <set>

#include "framework/core/ListExtensions.h"
#include "framework/save/JsonReader.h"
#include "framework/save/JsonWriter.h"
#include "game/progress/AlertManager.h"
#include "game/progress/PlayerManager.h"

namespace glimmora {

using ListExtensions::Contains;

bool DeckPlayData::IsNew(ECat cat) const { return !Contains(ListCheckedCat, cat); }
bool DeckPlayData::IsNew(EEquipment equipment) const { return !Contains(ListCheckedEquipment, equipment); }
bool DeckPlayData::IsSelectedCat(ECat cat) const { return Contains(SelectedCats, cat); }
bool DeckPlayData::IsSelectedEquipment(EEquipment equipment) const { return Contains(EquippedEquipments, equipment); }

std::optional<ECat> DeckPlayData::GetSelectedCat(EType type) const {
  // The deck holds one cat of an element, so the first match is the only one.
  const auto cat = std::ranges::find(SelectedCats, type, TypeOf);
  return cat == SelectedCats.end() ? std::nullopt : std::optional(*cat);
}

std::optional<EEquipment> DeckPlayData::GetEquipped(int slot) const {
  return slot < std::ssize(EquippedEquipments) ? std::optional(EquippedEquipments[slot]) : std::nullopt;
}

// The new cat takes over the old one's slot. The elements are not compared, so keeping one cat of
// each rests on the caller's choice.
void DeckPlayData::ExchangeCat(ECat inCat, ECat outCat) {
  if (!IsSelectedCat(outCat)) return;
  *std::ranges::find(SelectedCats, outCat) = inCat;
  SetDirty();
}

void DeckPlayData::Equip(EEquipment equipment) {
  if (!HasAvailableSlot()) return;
  EquippedEquipments.push_back(equipment);
  SetDirty();
}

void DeckPlayData::ExchangeEquipment(EEquipment inEquipment, EEquipment outEquipment) {
  if (!IsSelectedEquipment(outEquipment)) return;
  std::ranges::replace(EquippedEquipments, outEquipment, inEquipment);
  SetDirty();
}

void DeckPlayData::Release(EEquipment equipment) {
  if (!IsSelectedEquipment(equipment)) return;
  // Later items move down a slot: after the first of three is released, GetEquipped(0) gives the
  // former second.
  EquippedEquipments.erase(std::ranges::find(EquippedEquipments, equipment));
  SetDirty();
}

void DeckPlayData::ExpandEquipmentSlot() {
  // The upper limit is left to the caller here; Repair clamps the count to between 2 and 4.
  ++AvailableEquipmentSlotCount;
  SetDirty();
}

void DeckPlayData::AddChecked(ECat cat) {
  if (!IsNew(cat)) return;
  ListCheckedCat.push_back(cat);
  // The cat must be in the list by now, because the check asks IsNew.
  AlertManager::Refresh(&AlertManager::CheckUncheckCat);
  SetDirty();
}

void DeckPlayData::AddChecked(EEquipment equipment) {
  if (!IsNew(equipment)) return;
  ListCheckedEquipment.push_back(equipment);
  AlertManager::Refresh(&AlertManager::CheckUncheckEquipment);
  SetDirty();
}

void DeckPlayData::Reset() {
  TakeContents(DeckPlayData());
  // A default record has 1 slot, but a new player begins with 2.
  AvailableEquipmentSlotCount = StartingSlotCount;
}

void DeckPlayData::Repair(Repairs& repairs) {
  RepairSelectedCats(repairs);
  // Values outside the enumeration go first, so that IsKnown is asked about real items only. Its
  // answers count on the equipment record being loaded already.
  repairs.EraseNonMembers(EquippedEquipments, "unknown items equipped");
  repairs.EraseIf(
      EquippedEquipments, [](EEquipment item) { return !PlayerManager::Equipment.IsKnown(item); },
      "items equipped but not owned");
  repairs.EraseRepeats(EquippedEquipments, "items equipped twice");
  repairs.EraseNonMembers(ListCheckedCat, "unknown cats checked");
  repairs.EraseRepeats(ListCheckedCat, "cats checked twice");
  repairs.EraseNonMembers(ListCheckedEquipment, "unknown items checked");
  repairs.EraseRepeats(ListCheckedEquipment, "items checked twice");
  repairs.Mend(AvailableEquipmentSlotCount, std::clamp(AvailableEquipmentSlotCount, StartingSlotCount, MaxSlotCount),
               "slot count");
  // The earliest equipped stay: with 5 items and 3 slots, the first 3 are kept and 2 are counted.
  // Taking the minimum means that the resize never adds items.
  const auto slotted = std::min<ptrdiff_t>(std::ssize(EquippedEquipments), AvailableEquipmentSlotCount);
  repairs.Count("items beyond the slots", static_cast<int>(std::ssize(EquippedEquipments) - slotted));
  EquippedEquipments.resize(slotted);
}

// The first cat that the player owns of each element keeps its slot; the other slots get starting cats of the elements
// that are left, as a new player's deck has.
void DeckPlayData::RepairSelectedCats(Repairs& repairs) {
  // A copy to compare with at the end, since the slots are overwritten in place.
  const std::vector<ECat> found = SelectedCats;
  std::set<EType> elements;
  // True just for the first claim of an element. Claims last through both passes below.
  const auto claimElement = [&elements](ECat cat) { return elements.insert(TypeOf(cat)).second; };
  const auto owned = [](ECat cat) { return IsMember(cat) && PlayerManager::Cat.IsKnown(cat); };

  constexpr ECat NoCat{-1};
  // Brings the deck to four slots: a short one is padded with NoCat, and a long one loses its end.
  SelectedCats.resize(StartingCats.size(), NoCat);
  for (ECat& cat : SelectedCats) {
    // Ownership is tested first, so that a cat the player lacks claims no element. Owned cats of
    // fire, fire, ice and wind leave the second slot as NoCat.
    if (!owned(cat) || !claimElement(cat)) cat = NoCat;
  }
  for (ECat& cat : SelectedCats) {
    // Takes the first starting cat whose element is free, toxic in that example, and claims it in
    // the same step, so the next empty slot gets another. With as many starting elements as slots,
    // one is left for each gap.
    if (cat == NoCat) cat = *std::ranges::find_if(StartingCats, claimElement);
  }
  if (SelectedCats != found) repairs.Count("deck");
}

void DeckPlayData::Overwrite(const std::string& json) {
  TakeContents(FromJson<DeckPlayData>(json, EJsonMode::Salvage));
}

std::string DeckPlayData::ToText() const { return ToJson(*this); }

}  // namespace glimmora
