#include "game/progress/PlayerManager.h"

#include "engine/math/Math.h"
#include "engine/services/Log.h"
#include "engine/services/Store.h"
#include "framework/core/Format.h"
#include "framework/save/JsonReader.h"
#include "framework/save/JsonSetAside.h"
#include "game/progress/StoredValues.h"

namespace glimmora {
namespace {

struct Counter {
  const char* Key;
  int& Value;

  void Set(int value) const {
    Value = value;
    Store::Get().SetInt(Key, Value);
    Store::Get().Flush();
  }
  void Add(int amount) const { Set(SaturatingAdd(Value, amount)); }
};

constexpr Counter Stars{"STAR", PlayerManager::Star};
constexpr Counter Rubies{"RUBY", PlayerManager::Ruby};
constexpr Counter RoyalKeys{"RKEY", PlayerManager::RoyalKey};
constexpr Counter RoyalOpenings{"ROYALOPEN", PlayerManager::RoyalOpenCount};
constexpr Counter Counters[] = {Stars, Rubies, RoyalKeys, RoyalOpenings};

void ForEachRecord(auto visit) {
  visit(PlayerManager::Cat);
  visit(PlayerManager::Shop);
  visit(PlayerManager::Deck);
  visit(PlayerManager::Equipment);
  visit(PlayerManager::Stage);
}

// Play never makes a count below 0.
void LoadCounter(const Counter& counter, Repairs& repairs) {
  counter.Value = StoredValues::LoadCount(counter.Key, repairs);
  if (counter.Value >= 0) return;
  repairs.Count(Format("{0} below 0", counter.Key));
  counter.Set(0);
}

// The record comes in its new player's state, and keeps that if nothing readable is stored. What cannot be read of
// it is set aside and the rest is kept; the stored text stays beside it.
void LoadRecord(auto& record) {
  const std::string key = record.SaveFileName();
  try {
    JsonSetAside setAside;
    if (!record.Load()) return;
    const std::string asLoaded = record.ToText();
    Repairs repairs;
    repairs.Count("nulls left out", setAside.NullsLeftOut);
    record.Repair(repairs);
    const auto& reasons = setAside.Reasons;
    if (reasons.empty() && repairs.Empty() && record.ToText() == asLoaded) return;
    if (!reasons.empty()) {
      Log::BriefError(
          Format("The saved record {0} is damaged; {1} of its parts are set aside (its text is kept as {2}), "
                 "such as {3}",
                 key, reasons.size(), StoredValues::KeepDamagedCopy(key), reasons.front()));
    }
    if (!repairs.Empty()) Log::BriefWarning(Format("Repaired the saved record {0}: {1}", key, repairs.Text()));
  } catch (const JsonFormatError& error) {
    Log::BriefError(Format("The saved record {0} is damaged and starts afresh (its text is kept as {1}): {2}", key,
                           StoredValues::KeepDamagedCopy(key), error.what()));
  }
  record.Save(true);
}

}  // namespace

void PlayerManager::Load() {
  ResetAll();
  LoadCurrency();
  // The deck is repaired after the records of what it holds.
  LoadRecord(Cat);
  LoadRecord(Equipment);
  LoadRecord(Shop);
  LoadRecord(Deck);
  LoadRecord(Stage);
  LoadComplete = true;
}

// The debts are read beside the counts, as the same kind of value.
void PlayerManager::LoadCurrency() {
  Repairs repairs;
  for (const Counter& counter : Counters) LoadCounter(counter, repairs);
  StoredValues::LoadDebts(repairs);
  if (!repairs.Empty()) Log::BriefWarning(Format("Repaired the stored counts: {0}", repairs.Text()));
}

void PlayerManager::Save() {
  ForEachRecord([](SavablePlayData& record) { record.Save(false); });
}

void PlayerManager::ForceSave() {
  ForEachRecord([](SavablePlayData& record) { record.Save(true); });
  for (const Counter& counter : Counters) Store::Get().SetInt(counter.Key, counter.Value);
}

void PlayerManager::UpdateStar(int amount) { Stars.Add(amount); }
void PlayerManager::UpdateRuby(int amount) { Rubies.Add(amount); }
void PlayerManager::UpdateRoyalKey(int amount) { RoyalKeys.Add(amount); }

void PlayerManager::AddRoyalOpen() {
  RoyalKeys.Set(0);
  RoyalOpenings.Add(1);
}

void PlayerManager::ResetAll() {
  for (const Counter& counter : Counters) counter.Value = 0;
  ForEachRecord([](auto& record) { record.Reset(); });
}

ESkill PlayerManager::DefaultSkill(ECat cat) {
  // Skills are declared in the order of their elements.
  return IsMember(cat) ? static_cast<ESkill>(static_cast<int>(TypeOf(cat)) - static_cast<int>(EType::Fire))
                       : ESkill::Meteor;
}

}  // namespace glimmora
