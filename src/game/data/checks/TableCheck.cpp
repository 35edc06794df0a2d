/*
 * Turns each demand on a table's member into a plain condition and throws an AssetError with the
 * file, path and reason when it fails. All demands end in That, and In builds the path that it
 * reports.
 */
#include "game/data/checks/TableCheck.h"

#include "engine/services/Assets.h"

namespace glimmora {
namespace {

constexpr int MostInOneDraw = 9999;

}  // namespace

// The dot goes only between two parts: "DB[3]" and "Price" give "DB[3].Price", while an empty path
// or member adds none.
TableCheck TableCheck::In(const std::string& member) const {
  TableCheck inner = *this;
  inner.path += (path.empty() || member.empty() ? "" : ".") + member;
  return inner;
}

// A failure reads like "tables/cats.json: DB[3].PortraitSprite: must name a picture".
void TableCheck::That(bool holds, const std::string& member, const std::string& reason) const {
  if (!holds) throw AssetError(Format("{0}: {1}: {2}", file, In(member).path, reason));
}

void TableCheck::AtLeast(const std::string& member, double value, double least) const {
  That(value >= least, member, Format("must be at least {0}", least));
}

void TableCheck::Between(const std::string& member, double value, double least, double most) const {
  That(least <= value && value <= most, member, Format("must be from {0} to {1}", least, most));
}

void TableCheck::Positive(const std::string& member, double value) const {
  That(value > 0, member, "must be positive");
}

void TableCheck::CountRange(int minCount, int maxCount) const {
  // MinCount goes first, as it is the lower bound for MaxCount. Equal counts pass and give a fixed
  // number.
  AtLeast("MinCount", minCount, 1);
  Between("MaxCount", maxCount, minCount, MostInOneDraw);
}

void TableCheck::Picture(const std::string& member, Sprite sprite) const {
  That(bool(sprite), member, "must name a picture");
}

void TableCheck::Text(const std::string& member, const std::string& key) const {
  // The key must be in every language pack; the first pack without it is named.
  for (const auto& [pack, texts] : packs) That(texts.contains(key), member, pack + " has no text \"" + key + '"');
}

void TableCheck::Paid(const std::string& member, Payment payment, ECurrency currency) const {
  In(member).That(payment.Currency == currency, "Currency", "must be " + ToString(currency));
  In(member).Positive("Amount", payment.Amount);
}

int TableCheck::Drawable(const std::string& member, EShopItem item) const {
  // Relies on the order of EShopItem, with the cat tiers up to Equipment and everything else after
  // it. Other items are refused here, before TierOf is asked about them.
  That(item <= EShopItem::Equipment, member, "must be a tier of cat or Equipment");
  const auto fromStart = [](const auto& row) { return row.UnlockStage <= 1; };
  const auto ofTier = [&](const CatData& cat) { return cat.Tier == TierOf(item) && fromStart(cat); };
  const auto count = item == EShopItem::Equipment ? std::ranges::count_if(Tables.Equipment.DB, fromStart)
                                                  : std::ranges::count_if(Tables.Cat.DB, ofTier);
  That(count > 0, member, "no " + ToString(item) + " is unlocked from stage 1");
  return static_cast<int>(count);
}

}  // namespace glimmora
