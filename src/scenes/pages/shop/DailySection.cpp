/*
 * Builds the shop's daily section: a title that carries the controller, a grid with one free card
 * followed by the priced ones, and a bar for refreshing them. Each slot puts its controller and
 * its viewer on the card's button, and the section's controller collects the slots. A card is
 * tapped as a whole, and the button at its foot merely shows the price.
 */
#include "scenes/pages/shop/DailySection.h"

#include "scenes/pages/shop/ShopWidgets.h"
#include "scenes/widgets/Celebration.h"

namespace glimmora {
namespace {

// Returned hidden, to be shown by the viewer once the item is gone.
Node Stamp(Node card, const std::string& key) {
  const auto stamp = Picture(card, "ui/tag").Named("SoldOut").Size(360, 104).At(0, 66).Turn(10).Tint(theme::Alarm);
  Label(stamp, key).Stretch(24, 6, 24, 6);
  stamp.With<PopIn>()->From = 1.5f;
  return stamp.Hidden();
}

// A template because the free and the priced card have separate viewer types. Either must have the
// five fields set here, and whatever else a viewer needs is left to the caller.
template <class Viewer>
Ref<Viewer> ViewerOf(const CardGrid::Card& card, const std::string& soldOutKey) {
  const auto viewer = card.Button.With<Viewer>();
  viewer->Frame = card.Frame;
  viewer->Merchandise = card.Goods;
  viewer->Name = card.Name;
  viewer->Amount = card.Amount;
  viewer->SoldOutMark = Stamp(card.Button, soldOutKey);
  return viewer;
}

Ref<DailyShopFreeItemController> FreeSlot(CardGrid& grid) {
  const auto card = grid.Add("DailyFree", "lights/yellow");
  card.Frame->Sprite = Sprite("ui/card_gold");
  AsCardFoot(TextButton(card.Frame, "SHOP_FREE", Tone::Confirm));
  const auto slot = card.Button.With<DailyShopFreeItemController>();
  // The whole card is the button, since AsCardFoot has switched off the one drawn at its foot.
  slot->FreeButton = card.Button;
  slot->Viewer = ViewerOf<DailyShopFreeItemViewer>(card, "SHOP_TAKEN");
  return slot;
}

Ref<DailyShopItemController> ItemSlot(CardGrid& grid, int index) {
  const auto card = grid.Add("Daily" + std::to_string(index), "lights/normal");
  const auto price = PriceButton(card.Frame, "currency/star", Tone::Info);
  AsCardFoot(price.Button);
  const auto slot = card.Button.With<DailyShopItemController>();
  // Counts from 0 and equals the slot's position in DailySlots. The free card is not counted.
  slot->TempIndex = index;
  slot->BuyButton = card.Button;
  slot->Viewer = ViewerOf<DailyShopItemViewer>(card, "SHOP_SOLD_OUT");
  slot->Viewer->BackLight = card.Light;
  slot->Viewer->Price = price.Amount;
  return slot;
}

void RefreshBar(Node list, DailyShopController& shop) {
  const auto bar = Picture(list, "ui/card").Named("Restock").Size(ShopWidth, 210);
  Picture(bar, "icons/refresh").Size(100).At(side::Left, 100, 4);
  Label(bar, "SHOP_DAILY_HINT").Size(630, 120).Align(side::Left).At(-170, 4);
  const auto button = IconTextButton(bar, "icons/ad", "SHOP_REFRESH", Tone::Confirm).Named("Refresh");
  // The button gets its size and place first, because CoolTimerOver copies both. Here the timer
  // comes out at 440 by 124.
  const auto timer = CoolTimerOver(button.Size(440, 144).At(400, 2));
  shop.RefreshButton = button;
  shop.RefreshButtonFrame = button;
  shop.CoolTimerFrame = timer.Frame;
  shop.RestTimer = timer.Time;
}

}  // namespace

Ref<DailyShopController> DailySection(Node list) {
  const auto shop = SectionTitle(list, "SHOP_DAILY", "ui/ribbon_gold").With<DailyShopController>();
  CardGrid grid(list);
  shop->DailyAdSlot = FreeSlot(grid);
  // The free card already fills the first cell, so the first row has room for two of these.
  for (int slot = 0; slot < DailyShopSetupData::SlotCount; ++slot) shop->DailySlots.push_back(ItemSlot(grid, slot));
  RefreshBar(list, *shop);
  return shop;
}

}  // namespace glimmora
