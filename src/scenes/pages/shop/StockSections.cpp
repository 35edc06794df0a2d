/*
 * Builds the three sections of standing stock: chests and stars, both priced in rubies, and
 * rubies, sold for money. Each section loops over its table, takes a card from a grid, fills in
 * name and picture, adds a price at the foot and puts a buy component on the card's button. The
 * chest section also ends with a wide board for the free chest.
 */
#include "scenes/pages/shop/StockSections.h"

#include "rewards/common/RewardItem.h"
#include "rewards/shop/FreeChestButton.h"
#include "rewards/shop/ShopButtons.h"
#include "scenes/pages/shop/ShopWidgets.h"
#include "scenes/widgets/Celebration.h"

namespace glimmora {
namespace {

// Gives the localizer a text key and not the finished text, so the name follows the chosen
// language.
void ShowGoods(const CardGrid::Card& card, const std::string& nameKey, Sprite picture) {
  card.Name->KEY = nameKey;
  card.Goods->Sprite = picture;
}

// The price button is just a tag here; buying is up to the component that the caller puts on the
// card.
void RubyPrice(const CardGrid::Card& card, Payment price) {
  const auto tag = PriceButton(card.Frame, "currency/ruby", Tone::Info);
  tag.Amount->Text = std::to_string(price.Amount);
  AsCardFoot(tag.Button);
}

// Chests other than Legend and Diamond share the yellow light.
std::string LightOf(EChest chest) {
  return chest == EChest::Legend ? "lights/pink" : chest == EChest::Diamond ? "lights/blue" : "lights/yellow";
}

Ref<FreeChestButton> FreeChest(Node list, const ChestData& chest) {
  const auto board = Picture(list, "ui/card_gold").Named("FreeChest").Size(ShopWidth, 340);
  Rays(board, "lights/yellow").Size(330).At(-470, 0);
  Beckon(Picture(board, chest.Sprite.Name()).Size(290).At(-470, 10), 1.04f);
  Label(board, "SHOP_FREE_CHEST").FontSize(76).Size(460, 100).Align(side::Left).At(-70, 70).Tint(theme::Gold);
  Label(board, "SHOP_FREE_CHEST_HINT").FontSize(48).Size(440, 130).Wrap().Align(side::TopLeft).At(-80, -54);

  const auto button = IconTextButton(board, "icons/ad", "SHOP_FREE", Tone::Confirm).Named("Watch");
  // Sized and placed before the timer is made, which copies both: 420 by 164 gives a timer of 420
  // by 144.
  const auto timer = CoolTimerOver(button.Size(420, 164).At(400, 0));
  const auto offer = board.With<FreeChestButton>();
  offer->Button = button;
  // The same button is handed over twice, once to be tapped and once as the frame that gives way
  // to the timer.
  offer->AdButtonFrame = button;
  offer->CoolTimerFrame = timer.Frame;
  offer->CoolTimer = timer.Time;
  return offer;
}

}  // namespace

Ref<FreeChestButton> ChestSection(Node list, const GameTables& tables) {
  const auto section = SectionTitle(list, "SHOP_CHESTS", "ui/ribbon").With<ChestShopController>();
  section->InfoButton =
      IconButton(section, "icons/info", Tone::Plain).Named("ChestInfo").Size(140).At(side::Right, -70, -24);

  CardGrid grid(list);
  // The price table decides which chests are sold and in what order, and each of them must also be
  // found in the chest table.
  for (const auto& [chest, price] : tables.Price.ChestShopItem.Prices) {
    const ChestData& data = tables.Chest.Get(chest);
    const auto card = grid.Add(ToString(chest) + "Chest", LightOf(chest));
    ShowGoods(card, data.ChestTextKey, data.Sprite);
    // Replaces the grid's 300 at height 66, so the chest is larger and reaches into the space of
    // the amount, which is not set here.
    card.Goods.Size(370).At(0, 36);
    RubyPrice(card, price);
    card.Button.With<ChestBuyButton>()->TargetChest = chest;
  }
  // Called after the grid is filled, so the free chest's board lies below the cards.
  return FreeChest(list, tables.Chest.Get(EChest::Normal));
}

void RubySection(Node list, const ShopDataLibrary& table, Ref<PurchaseService> purchases) {
  SectionTitle(list, "RUBY", "ui/ribbon_red");
  CardGrid grid(list);
  for (const auto& product : table.IAPDB) {
    // The table also lists the packages, which have a section of their own.
    if (product.Type != EIAPType::Ruby) continue;
    const auto card = grid.Add(product.name, "lights/pink");
    ShowGoods(card, product.ItemNameKey, product.ItemSprite);
    card.Amount->Text = ToCountString(product.Reward.Amount);
    const auto foot = BlankButton(card.Frame, Tone::Primary);
    MoneyPrice(foot, product);
    AsCardFoot(foot);
    // Goes on the card and not on the foot, which is disabled. The product's name is its id for
    // the purchase.
    const auto buy = card.Button.With<ProductBuyButton>();
    buy->Purchases = purchases;
    buy->ProductId = product.name;
  }
}

void StarSection(Node list, const ShopDataLibrary& table) {
  SectionTitle(list, "STAR", "ui/ribbon_gold");
  CardGrid grid(list);
  for (const auto& pack : table.FixedStarItem.DB) {
    const auto card = grid.Add(pack.name, "lights/yellow");
    ShowGoods(card, pack.ItemNameKey, pack.ItemSprite);
    card.Amount->Text = ToCountString(pack.Reward.Amount);
    RubyPrice(card, pack.Price);
    // Star packs are paid for in rubies, so this needs a key to the pack but no purchase service.
    card.Button.With<StarBuyButton>()->MerchandiseKey = pack.name;
  }
}

}  // namespace glimmora
