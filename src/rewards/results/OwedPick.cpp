/*
 * Turns the owed card pick into one line of text in the store, and back. Storing writes each card
 * with `ToText`; loading splits the line at spaces and reads every card through `CardOf` and
 * `ItemOf`, so a change to one side needs the same change on the other. An empty text under the
 * key means that nothing is owed, which is how a pick is forgotten. Reading is strict: one bad
 * word rejects the whole pick.
 */
#include "rewards/results/OwedPick.h"

#include <charconv>
#include <sstream>

#include "engine/services/Log.h"
#include "engine/services/Store.h"
#include "framework/core/Format.h"
#include "game/progress/StoredValues.h"

namespace glimmora {
namespace {

using enum ClearPageManager::EClearPageState;

// The page's kind and the three cards, separated by spaces, as in "Elite C:FireRareCat/3 E:Dice/2 STAR/330". A blank
// card is "-/0". Older builds do not know the key.
constexpr const char* OwedKey = "OWEDPICK";
constexpr size_t CardCount = 3;

constexpr std::pair<ClearPageManager::EClearPageState, const char*> Kinds[] = {
    {NormalStage, "Normal"}, {EliteStage, "Elite"}, {RepeatStage, "Repeat"}};

// Whatever holds no currency, cat or equipment becomes "-", which `ItemOf` reads back as a default
// `RewardItem`.
std::string ToText(const RewardItem& item) {
  if (const auto* currency = std::get_if<ECurrency>(&item)) return *currency == ECurrency::Star ? "STAR" : "RUBY";
  if (const auto* cat = std::get_if<ECat>(&item)) return "C:" + ToString(*cat);
  if (const auto* equipment = std::get_if<EEquipment>(&item)) return "E:" + ToString(*equipment);
  return "-";
}

// A prefix with a name that the enum does not know falls through to the end and counts as
// unreadable.
std::optional<RewardItem> ItemOf(std::string_view text) {
  if (text == "STAR") return ECurrency::Star;
  if (text == "RUBY") return ECurrency::Ruby;
  if (text == "-") return RewardItem{};
  if (text.starts_with("C:")) {
    if (const auto cat = ParseEnum<ECat>(text.substr(2))) return *cat;
  }
  if (text.starts_with("E:")) {
    if (const auto equipment = ParseEnum<EEquipment>(text.substr(2))) return *equipment;
  }
  return std::nullopt;
}

std::optional<RewardContent> CardOf(std::string_view text) {
  const size_t slash = text.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const std::string_view count = text.substr(slash + 1);
  int amount = -1;
  const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), amount);
  const auto item = ItemOf(text.substr(0, slash));
  // The check of `end` refuses trailing characters: "3x" parses as 3 but stops at the x. A number
  // too large for an int sets `error`.
  if (error != std::errc() || end != count.data() + count.size() || amount < 0 || !item) return std::nullopt;
  return RewardContent{*item, amount};
}

std::optional<OwedPick> Parse(const std::string& text) {
  std::istringstream words(text);
  std::string kind;
  words >> kind;
  const auto* named = std::ranges::find(Kinds, kind, [](const auto& entry) { return std::string(entry.second); });
  if (named == std::end(Kinds)) return std::nullopt;
  OwedPick pick{named->first, {}};
  for (std::string word; words >> word;) {
    const auto card = CardOf(word);
    // The size is checked before the push, so a fourth card rejects the text; the check after the
    // loop catches fewer than three.
    if (!card || pick.Cards.size() == CardCount) return std::nullopt;
    pick.Cards.push_back(*card);
  }
  if (pick.Cards.size() != CardCount) return std::nullopt;
  return pick;
}

}  // namespace

void StoreOwedPick(const OwedPick& pick) {
  const auto* named =
      std::ranges::find(Kinds, pick.Kind, &std::pair<ClearPageManager::EClearPageState, const char*>::first);
  std::string text = named == std::end(Kinds) ? "" : named->second;
  for (const RewardContent& card : pick.Cards) text += Format(" {0}/{1}", ToText(card.Content), card.Amount);
  Store::Get().SetString(OwedKey, text);
}

// A value of another kind than text counts as one that cannot be read.
bool IsPickOwed() {
  const Store::Values& stored = Store::Get().All();
  const auto found = stored.find(OwedKey);
  if (found == stored.end()) return false;
  const auto* text = std::get_if<std::string>(&found->second);
  return !text || !text->empty();
}

std::optional<OwedPick> LoadOwedPick() {
  if (!IsPickOwed()) return std::nullopt;
  // `at` finds the key here, since `IsPickOwed` has just seen it. A value that is not text gives
  // null and takes the same path as damaged text.
  const auto* text = std::get_if<std::string>(&Store::Get().All().at(OwedKey));
  auto pick = text ? Parse(*text) : std::nullopt;
  if (!pick) {
    // The copy is made while the message is built, so this has to come before the key is emptied.
    Log::BriefError(Format("The stored {0} cannot be read and is dropped; it is kept as {1}", OwedKey,
                           StoredValues::KeepDamagedCopy(OwedKey)));
    ForgetOwedPick();
  }
  return pick;
}

void ForgetOwedPick() { Store::Get().SetString(OwedKey, ""); }

}  // namespace glimmora
