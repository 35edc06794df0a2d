#include "game/progress/PlayerManager.h"

#include "engine/math/Math.h"
#include "engine/services/Log.h"
#include "engine/services/Store.h"
#include "framework/core/Format.h"
#include "framework/save/JsonScanner.h"
#include "framework/save/JsonSetAside.h"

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

void KeepDamagedCopy(const std::string& key) { Store::Get().Copy(key, key + ".damaged"); }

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
      Log::Error(Format("The saved record {0} is damaged; {1} of its parts are set aside, such as {2}", key,
                        reasons.size(), reasons.front()));
      KeepDamagedCopy(key);
    }
    if (!repairs.Empty()) Log::Warning(Format("Repaired the saved record {0}: {1}", key, repairs.Text()));
  } catch (const JsonFormatError& error) {
    Log::Error(Format("The saved record {0} is damaged and starts afresh: {1}", key, error.what()));
    KeepDamagedCopy(key);
  }
  record.Save(true);
}

}  // namespace

void PlayerManager::Load() {
  ResetAll();
  LoadCurrency();
  ForEachRecord([](auto& record) { LoadRecord(record); });
  LoadComplete = true;
}

// Play never makes a count below 0.
void PlayerManager::LoadCurrency() {
  for (const Counter& counter : Counters) {
    counter.Value = Store::Get().GetInt(counter.Key);
    if (counter.Value >= 0) continue;
    Log::Warning(Format("Repaired the stored {0}, which was {1}", counter.Key, counter.Value));
    counter.Set(0);
  }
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
