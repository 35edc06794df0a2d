/*
 * Changes the cat record and tells the rest of the game. Copies and levels go through the shared
 * inventory code, then the deck alert is refreshed, and the event comes last, so that listeners
 * find both up to date.
 */
#include "game/progress/CatPlayData.h"

#include "framework/save/JsonReader.h"
#include "framework/save/JsonWriter.h"
#include "game/progress/AlertManager.h"
#include "game/progress/PlayerManager.h"

namespace glimmora {

void CatPlayData::AddCatCount(ECat cat, int count) {
  AddCopies(cat, count);
  AlertManager::Refresh(&AlertManager::CheckUpgradableCat);
  OnCatStackAdded(cat);
}

void CatPlayData::RaiseLevel(ECat cat, int spendCount) {
  // A cat without a row gains no level, so no event is raised either.
  if (!SpendCopiesOnLevel(cat, spendCount)) return;
  AlertManager::Refresh(&AlertManager::CheckUpgradableCat);
  OnCatLevelUp(cat);
}

void CatPlayData::Repair(Repairs& repairs) {
  // Comes first because it adds missing rows; the result of GetRow below is used without a null
  // check.
  InventoryPlayData::Repair(repairs);
  // A new player has them, and nothing takes a cat away.
  for (ECat cat : DeckPlayData::StartingCats) repairs.Mend(GetRow(cat)->Status.Known, true, "starting cats unknown");
  for (CatPlayDataRow& row : Rows) {
    if (!IsMember(row.SelectedSkill)) repairs.Mend(row.SelectedSkill, PlayerManager::DefaultSkill(row.Cat), "skills");
  }
}

void CatPlayData::Overwrite(const std::string& json) { Rows = FromJson<CatPlayData>(json, EJsonMode::Salvage).Rows; }

std::string CatPlayData::ToText() const { return ToJson(*this); }

}  // namespace glimmora
