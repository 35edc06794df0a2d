/*
 * Looks up star offers, products and packages by their keys. Each lookup returns the first match
 * as a pointer into the table, or null.
 */
#include "game/data/ShopDataLibrary.h"

#include "game/data/TableRows.h"

namespace glimmora {

const FixedShopItemData::ShopItemData* FixedShopItemData::Get(const std::string& name) const {
  return FindRow(DB, &ShopItemData::name, name);
}

const ShopDataLibrary::IAPData* ShopDataLibrary::GetIAPData(const std::string& id) const {
  return FindRow(IAPDB, &IAPData::name, id);
}

const PackageShopItemData* ShopDataLibrary::GetPackageData(EShopItem shopItem) const {
  return FindRow(PackagesDB, &PackageShopItemData::ShopItem, shopItem);
}

}  // namespace glimmora
