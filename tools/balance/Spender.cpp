#include "Spender.h"

#include "DeckPlan.h"
#include "framework/core/Format.h"
#include "framework/core/ListExtensions.h"
#include "framework/time/ZELKTimeManager.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"
#include "lobby/deck/Collectible.h"
#include "support/LobbyDrivers.h"
#include "support/RewardDrivers.h"

namespace glimmora {
namespace {

using ListExtensions::Contains;

// Copies are worth their price if they hold a deck cat back, or bring a new cat of a high tier or an item for an empty
// slot.
bool IsGoodDeal(const DailyShopItemSetupData& deal) {
  const DailyShopItemPriceData& prices = DataManager::Price().DailyShopItem;
  const auto canPay = [&](Payment each) { return !deal.IsSoldOut && each.Amount * deal.Amount <= PlayerManager::Star; };
  if (const auto item = ParseEnum<EEquipment>(deal.ParseName)) {
    return canPay(prices.EquipmentPrice) && !PlayerManager::Equipment.IsKnown(*item) &&
           OwnedItemCount() < PlayerManager::Deck.AvailableEquipmentSlotCount;
  }
  const ECat cat = ParseEnum<ECat>(deal.ParseName).value();
  const ETier tier = DataManager::Cat().Get(cat).Tier;
  const Collectible owned = Collectible::Of(cat);
  return canPay(prices.GetCatPrice(tier)) &&
         (owned.Status.Known ? owned.IsSelected && !owned.IsUpgradable() : tier >= ETier::Epic);
}

// None unless there is an item for it.
std::optional<Payment> PriceOfWantedSlot() {
  const int slots = PlayerManager::Deck.AvailableEquipmentSlotCount;
  return OwnedItemCount() > slots ? DataManager::Price().EquipmentSlot.GetPrice(slots) : std::nullopt;
}

// The first cycles' rubies go on cats; after those it saves up for each slot in turn.
bool IsSavingForSlot() {
  constexpr int StagesPerSlot = 15;
  const int bought = PlayerManager::Deck.AvailableEquipmentSlotCount - DeckPlayData::StartingSlotCount;
  return PriceOfWantedSlot() && PlayerManager::Stage.HighestStageNumber > 10 + bought * StagesPerSlot;
}

const DailyShopSetupData& Stock() { return PlayerManager::Shop.DailyShopSaveData.value(); }

void Accept(GameRig& game, const std::string& offer, const std::string& button = "Buy") {
  OpenOffer(game, offer);
  Conclude(game, button);
}

void TakeTimedAdRewards(ShopRig& game) {
  if (ZELKTimeManager::Now > PlayerManager::Shop.ChestCoolTime()) {
    EnterShop(game);
    game.Choose("FreeChest/Watch");
    OpenChest(game);
  }
  if (ZELKTimeManager::Now > PlayerManager::Shop.DailyCoolTime() && Stock().Free.IsSoldOut) {
    EnterShop(game);
    game.Choose("Refresh");
  }
}

void SpendRubies(GameRig& game) {
  if (IsSavingForSlot() && PlayerManager::Ruby >= PriceOfWantedSlot()->Amount) {
    OpenSlotOffer(game);
    Conclude(game, "Buy");
  }
  const int price = DataManager::Price().ChestShopItem.GetPrice(EChest::Gold).value().Amount;
  while (!IsSavingForSlot() && PlayerManager::Ruby >= price) Accept(game, "GoldChest");
}

void BuyDeals(GameRig& game) {
  for (int slot = 0; slot < DailyShopSetupData::SlotCount; ++slot) {
    if (IsGoodDeal(Stock().Item[slot])) Accept(game, Format("Daily{0}", slot));
  }
}

void Choose(GameRig& game, ECat cat, const std::string& button) {
  ChooseInDeck(game, "CatsTab", ToString(cat), button);
}

void Choose(GameRig& game, EEquipment item, const std::string& button) {
  ChooseInDeck(game, "EquipmentTab", "Items/" + ToString(item), button);
}

void LevelUp(GameRig& game, auto collectible) {
  Choose(game, collectible, "LevelUp");
  Conclude(game, "LevelUp");
}

// If the game asks for a place, it gives up the first whose holder may go.
void Use(GameRig& game, auto collectible, const auto& holders, const auto& mayGo) {
  if (Contains(holders, collectible)) return;
  Choose(game, collectible, "Use");
  if (!game.Popup().empty()) Conclude(game, Format("Place{0}", std::ranges::find_if(holders, mayGo) - holders.begin()));
}

// It saves up for the best training rather than pay for a worse one.
void ImproveCats(GameRig& game) {
  for (auto next = BestTraining(); next && next->Stars <= PlayerManager::Star; next = BestTraining()) {
    for (int level = 0; level < next->Levels; ++level) LevelUp(game, next->Cat);
  }
  const std::vector<ECat> best = BestCats();
  const auto mayGo = [&](ECat cat) { return std::ranges::find(best, TypeOf(cat), TypeOf) == best.end(); };
  for (ECat cat : best) Use(game, cat, PlayerManager::Deck.SelectedCats, mayGo);
}

// Items get the stars that the cats hardly miss.
void ImproveItems(GameRig& game) {
  const std::vector<EEquipment> best = BestItems();
  const auto mayGo = [&](EEquipment item) { return !Contains(best, item); };
  const std::optional<Training> waiting = BestTraining();
  for (EEquipment item : best) {
    Use(game, item, PlayerManager::Deck.EquippedEquipments, mayGo);
    const Collectible owned = Collectible::Of(item);
    const int toSpare = waiting ? std::min(PlayerManager::Star, waiting->Stars / 3) : PlayerManager::Star;
    if (owned.IsUpgradable() && owned.Cost.Price.Amount <= toSpare) LevelUp(game, item);
  }
}

}  // namespace

void Spend(ShopRig& game, bool takesAdRewards) {
  if (takesAdRewards) TakeTimedAdRewards(game);
  if (!Stock().Free.IsSoldOut) Accept(game, "DailyFree", takesAdRewards ? "Double" : "Take");
  SpendRubies(game);
  BuyDeals(game);
  ImproveCats(game);
  ImproveItems(game);
  game.TapWhenReady("MainTab");
}

}  // namespace glimmora
