/*
 * Demands that the tables of chests, prices and shop goods can be shown, paid for and drawn from.
 * The Check functions narrow the TableCheck to a member with In, so that a failure names its full
 * path, and share the helpers above them for prices, level-ups and offers. Packages and products
 * are checked against each other, which needs the whole shop table to be loaded before either is
 * checked.
 */
#include "game/data/checks/TableCheck.h"

namespace glimmora {
namespace {

// The timers show only minutes and seconds.
constexpr int LongestCoolTimeSeconds = 3599;
// The third and the fourth.
constexpr int SlotsForSale[] = {2, 3};

// Makes a row check for any goods with a Price. The currency is captured by value, since the
// returned check is used after this call has ended.
auto PricedIn(ECurrency currency) {
  return [currency](const TableCheck& row, const auto& goods) { row.Paid("Price", goods.Price, currency); };
}

// Serves each tier of cat as well as the equipment, which has one table for all items. Needs and
// Prices are separate lists, so a level may appear once in each; an empty list passes.
void CheckLevelUps(const TableCheck& table, const LevelUpTable& levels) {
  table.Unique("Needs", levels.Needs, &LevelUpTable::LevelUpNeed::Level);
  table.Rows("Needs", levels.Needs, [](const TableCheck& row, const auto& need) { row.Positive("Need", need.Need); });
  table.Unique("Prices.Prices", levels.Prices.Prices, &LevelUpPrice::Level);
  table.Rows("Prices.Prices", levels.Prices.Prices, PricedIn(ECurrency::Star));
}

void CheckPackage(const TableCheck& row, const PackageShopItemData& package) {
  row.That(std::ranges::count(LimitedPackages, package.ShopItem), "ShopItem", "must be a package");
  // The counterpart of the demand in CheckProduct: a package needs a product that sells it, and a
  // product of type Package needs its package. The member is left empty because the fault lies
  // with the row as a whole.
  row.That(FindRow(row.Tables.Shop.IAPDB, &ShopDataLibrary::IAPData::ChestItem, package.ShopItem), "",
           "no product in IAPDB sells it");
  row.Picture("ShopItemSprite", package.ShopItemSprite);
  row.Text("PackageNameKey", package.PackageNameKey);
  row.Positive("RubyAmount", package.RubyAmount);
  row.Text("ChestNameKey", package.ChestNameKey);
  row.Picture("OpenChestSprite", package.OpenChestSprite);
  row.Positive("ChestCount", package.ChestCount);
}

void CheckFreeOffer(const TableCheck& table, const DailyChestItemDisplayRateData& offer) {
  const auto checkCurrency = [](const TableCheck& row, const auto& currency) {
    row.Picture("Icon", currency.Icon);
    row.AtLeast("Rate", currency.Rate, 0);
  };
  // In returns a copy with a longer path, so both can be used side by side while `table` stays as
  // it was.
  const TableCheck stars = table.In("StarShopItemDisplayRate"), rubies = table.In("RubyShopItemDisplayRate");
  checkCurrency(stars, offer.StarShopItemDisplayRate);
  // Stars are drawn from a list of amounts, rubies from a range of counts, hence the different
  // demands.
  stars.Choices("Rates", offer.StarShopItemDisplayRate.Rates);
  checkCurrency(rubies, offer.RubyShopItemDisplayRate);
  rubies.CountRange(offer.RubyShopItemDisplayRate.MinCount, offer.RubyShopItemDisplayRate.MaxCount);
}

void CheckDailyItems(const TableCheck& table, const DailyShopItemDisplayRateData& items) {
  // Rows accepts an empty list, so this has to be asked separately.
  table.That(!items.DailyShopItemRates.empty(), "DailyShopItemRates", "must not be empty");
  table.Rows("DailyShopItemRates", items.DailyShopItemRates, [](const TableCheck& row, const auto& item) {
    // Without this an item could be offered for which a player at stage 1 has nothing unlocked.
    row.Drawable("ShopItem", item.ShopItem);
    row.CountRange(item.MinCount, item.MaxCount);
    row.AtLeast("Rate", item.Rate, 0);
  });
}

// A star offer or a ruby pack.
void CheckHeap(const TableCheck& row, const auto& heap, ECurrency currency) {
  row.Text("ItemNameKey", heap.ItemNameKey);
  row.Picture("ItemSprite", heap.ItemSprite);
  row.Paid("Reward", heap.Reward, currency);
}

void CheckProduct(const TableCheck& row, const ShopDataLibrary::IAPData& product) {
  // A package's contents are checked in its own row of PackagesDB; any other product must carry
  // its reward in rubies.
  if (product.Type == EIAPType::Package) {
    row.That(row.Tables.Shop.GetPackageData(product.ChestItem), "ChestItem", "has no row in PackagesDB");
  } else {
    CheckHeap(row, product, ECurrency::Ruby);
  }
  row.Positive("WonSalePrice", product.WonSalePrice);
  row.Positive("DollarSalePrice", product.DollarSalePrice);
  // Equal prices pass, as for a product without a discount. As the sale prices are positive by
  // now, the list prices must be too.
  row.That(product.WonSalePrice <= product.WonOriginPrice && product.DollarSalePrice <= product.DollarOriginPrice, "",
           "a sale price is above its list price");
}

}  // namespace

void Check(const TableCheck& table, const ChestDataLibrary& chests) {
  table.Complete("DB", chests.DB, &ChestData::Chest, [](const TableCheck& row, const ChestData& chest) {
    row.Text("ChestTextKey", chest.ChestTextKey);
    row.Picture("Sprite", chest.Sprite);
  });
}

void Check(const TableCheck& table, const PriceDataLibrary& prices) {
  table.Complete("CatLevelUpPriceDB", prices.CatLevelUpPriceDB, &CatLevelUpPriceData::Tier, CheckLevelUps);
  CheckLevelUps(table.In("EquipmentLevelUp"), prices.EquipmentLevelUp);

  const TableCheck slots = table.In("EquipmentSlot");
  slots.Rows("Prices", prices.EquipmentSlot.Prices, PricedIn(ECurrency::Ruby));
  // The indices count from 0, and each slot for sale needs a price of its own.
  for (int index : SlotsForSale) {
    slots.That(prices.EquipmentSlot.GetPrice(index).has_value(), "Prices", Format("no row for index {0}", index));
  }

  const TableCheck daily = table.In("DailyShopItem");
  daily.Complete("CatPrices", prices.DailyShopItem.CatPrices, &DailyShopItemPriceData::CatShopItemPrice::Tier,
                 PricedIn(ECurrency::Star));
  daily.Paid("EquipmentPrice", prices.DailyShopItem.EquipmentPrice, ECurrency::Star);

  const TableCheck chests = table.In("ChestShopItem");
  // Only the chests in Sold must have a price, not the whole enumeration.
  chests.OneRowEach("Prices", prices.ChestShopItem.Prices, &ChestShopItemPriceData::ChestPrice::Chest,
                    ChestShopItemPriceData::Sold);
  chests.Rows("Prices", prices.ChestShopItem.Prices, PricedIn(ECurrency::Ruby));
}

void Check(const TableCheck& table, const ShopDataLibrary& shop) {
  table.OneRowEach("PackagesDB", shop.PackagesDB, &PackageShopItemData::ShopItem, LimitedPackages);
  table.Rows("PackagesDB", shop.PackagesDB, CheckPackage);

  CheckFreeOffer(table.In("DailyChestItemRate"), shop.DailyChestItemRate);
  CheckDailyItems(table.In("DailyShopItemRate"), shop.DailyShopItemRate);
  // The longest time allowed, 3599 seconds, is 59:59 on a timer; one second more would need an
  // hour.
  table.Between("DailyChestCoolTimeSeconds", shop.DailyChestCoolTimeSeconds, 1, LongestCoolTimeSeconds);

  table.Unique("FixedStarItem.DB", shop.FixedStarItem.DB, &FixedShopItemData::ShopItemData::name);
  table.Rows("FixedStarItem.DB", shop.FixedStarItem.DB, [](const TableCheck& row, const auto& offer) {
    // The offer turns rubies into stars: the reward must be in stars and the price in rubies.
    CheckHeap(row, offer, ECurrency::Star);
    row.Paid("Price", offer.Price, ECurrency::Ruby);
  });

  // Names must differ, since a lookup by name would stop at the first row.
  table.Unique("IAPDB", shop.IAPDB, &ShopDataLibrary::IAPData::name);
  table.Rows("IAPDB", shop.IAPDB, CheckProduct);
}

}  // namespace glimmora
