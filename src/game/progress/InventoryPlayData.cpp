/*
 * Implements the row keeping that cats and equipment share. Reset gives each member of the
 * enumeration a row, and Repair restores that after loading, so that a lookup by key finds one.
 * The derived records change rows through AddCopies and SpendCopiesOnLevel, which mark the record
 * dirty but raise no events; that is left to the callers.
 */
#include "game/progress/InventoryPlayData.h"

#include <algorithm>
#include <functional>

#include "engine/math/Math.h"
#include "framework/core/ListExtensions.h"
#include "game/progress/PlayerManager.h"

namespace glimmora {

void InventoryItemStatus::AddStack(int count) {
  Known = true;
  // The first copy goes onto the stack like any other. The sum stops at the limit of int instead
  // of wrapping round.
  Stack = SaturatingAdd(Stack, count);
}

void InventoryItemStatus::RaiseLevel(int spendCount) {
  Level = SaturatingAdd(Level, 1);
  // Whether the copies cover the cost is for the caller to check.
  Stack = SaturatingAdd(Stack, -spendCount);
}

CatPlayDataRow CatPlayDataRow::ForNewPlayer(ECat cat) {
  return {cat, PlayerManager::DefaultSkill(cat), {.Known = ListExtensions::Contains(DeckPlayData::StartingCats, cat)}};
}

template <class Row>
Row* InventoryPlayData<Row>::GetRow(Key key) {
  const auto row = std::ranges::find(Rows, key, &Row::GetKey);
  // The pointer holds only until Rows grows or is rebuilt.
  return row == Rows.end() ? nullptr : &*row;
}

template <class Row>
Row& InventoryPlayData<Row>::GetOrAddRow(Key key) {
  Row* row = GetRow(key);
  return row ? *row : Rows.emplace_back(Row::ForNewPlayer(key));
}

template <class Row>
bool InventoryPlayData<Row>::IsKnown(Key key) {
  const Row* row = GetRow(key);
  return row && row->Status.Known;
}

template <class Row>
void InventoryPlayData<Row>::AddCopies(Key key, int count) {
  GetOrAddRow(key).Status.AddStack(count);
  SetDirty();
}

template <class Row>
bool InventoryPlayData<Row>::SpendCopiesOnLevel(Key key, int spendCount) {
  Row* row = GetRow(key);
  if (!row) return false;
  row->Status.RaiseLevel(spendCount);
  SetDirty();
  return true;
}

template <class Row>
void InventoryPlayData<Row>::Reset() {
  Rows.clear();
  for (Key key : AllOf<Key>()) Rows.push_back(Row::ForNewPlayer(key));
}

template <class Row>
void InventoryPlayData<Row>::Repair(Repairs& repairs) {
  repairs.EraseIf(
      Rows, [](const Row& row) { return !IsMember(row.GetKey()); }, "rows of nothing known");
  repairs.EraseRepeats(Rows, std::mem_fn(&Row::GetKey), "rows given twice");
  const size_t found = Rows.size();
  // Members that the stored text lacks get a new player's row.
  for (Key key : AllOf<Key>()) GetOrAddRow(key);
  repairs.Count("rows added", static_cast<int>(Rows.size() - found));
  for (Row& row : Rows) {
    InventoryItemStatus& status = row.Status;
    // A level of 0 becomes 1, and one of 5000 becomes 999.
    repairs.Mend(status.Level, std::clamp(status.Level, 1, InventoryItemStatus::LevelLimit), "levels out of range");
    repairs.Mend(status.Stack, std::max(status.Stack, 0), "negative copies");
    // Whatever has a level or copies has been obtained.
    repairs.Mend(status.Known, status.Known || status.Level > 1 || status.Stack > 0, "owned but unknown");
  }
}

// The template's bodies are out of the header's sight, so a further row type needs its own
// instantiation here.
template class InventoryPlayData<CatPlayDataRow>;
template class InventoryPlayData<EquipmentPlayDataRow>;

}  // namespace glimmora
