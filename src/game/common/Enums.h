#pragma once

#include "framework/core/Enum.h"

namespace glimmora {

// Saved records hold these by name, so a member may never be renamed.

// Four tiers of each element, in the order of `EType` and `ETier`.
GLIMMORA_ENUM(ECat, FireNormalCat, FireRareCat, FireEpicCat, FireLegendCat, ToxicNormalCat, ToxicRareCat, ToxicEpicCat,
              ToxicLegendCat, IceNormalCat, IceRareCat, IceEpicCat, IceLegendCat, WindNormalCat, WindRareCat,
              WindEpicCat, WindLegendCat, LightNormalCat, LightRareCat, LightEpicCat, LightLegendCat, DarkNormalCat,
              DarkRareCat, DarkEpicCat, DarkLegendCat);
GLIMMORA_ENUM(EType, None, Fire, Toxic, Ice, Wind, Light, Dark);
GLIMMORA_ENUM(ETier, Normal, Rare, Epic, Legend);
GLIMMORA_ENUM(ECatStat, Attack, LinkAttack, SP, Critical, CriticalRate);
GLIMMORA_ENUM(ESkill, Meteor, Cloud, Freeze, Knockback, Charge, Minebomb);
GLIMMORA_ENUM(EEquipment, Ribbon, Poison, Gun, Flame, Battery, Arrow, Stamp, Paint, Charger, Dice);

GLIMMORA_ENUM(ECurrency, Star, Ruby);
GLIMMORA_ENUM(EChest, Normal, Gold, Diamond, Legend, Royal);
GLIMMORA_ENUM(EShopItem, NormalCat, RareCat, EpicCat, LegendCat, Equipment, Star, Ruby, NormalChest, GoldChest,
              DiamondChest, LegendChest, GoldPackage, DiamondPackage, Legend1Package, Legend2Package);

GLIMMORA_ENUM(EEnemy, Soldier, Elite, Boss, BossSub);
GLIMMORA_ENUM(EPuzzleType, Linker, Paw, Special);
GLIMMORA_ENUM(ESpecialPuzzleType, Vertical, Horizontal, Cross, SideAndCross);

GLIMMORA_ENUM(ENaviTab, Shop, Main, Deck);
GLIMMORA_ENUM(EDeckTab, Cats, Equipment);

// Every type but `None`.
inline constexpr EType Elements[] = {EType::Fire, EType::Toxic, EType::Ice, EType::Wind, EType::Light, EType::Dark};
inline constexpr EShopItem LimitedPackages[] = {EShopItem::GoldPackage, EShopItem::DiamondPackage,
                                                EShopItem::Legend1Package, EShopItem::Legend2Package};

constexpr EType TypeOf(ECat cat) { return static_cast<EType>(1 + static_cast<int>(cat) / 4); }

// The tier of cat that a drawn item stands for; `Normal` for one that names no tier.
constexpr ETier TierOf(EShopItem item) {
  switch (item) {
    case EShopItem::RareCat: return ETier::Rare;
    case EShopItem::EpicCat: return ETier::Epic;
    case EShopItem::LegendCat: return ETier::Legend;
    default: return ETier::Normal;
  }
}

}  // namespace glimmora
