/*
 * Builds the shop's limited packages, one board for each product of the package type, and the two
 * buttons that unfold and fold the list. PackageSection puts the viewer and the controller on the
 * list itself and records the boards in the viewer. Board assembles a single offer from its tiles,
 * prices, shine and discount tag. The boards and both buttons start hidden, and what appears is
 * decided at run time by the controllers and viewers they are handed to.
 */
#include "scenes/pages/shop/PackageSection.h"

#include "engine/ui/Effects.h"
#include "game/data/TableRows.h"
#include "rewards/shop/LimitedShopItemController.h"
#include "rewards/shop/ShopButtons.h"
#include "scenes/pages/shop/ShopWidgets.h"
#include "scenes/widgets/Celebration.h"

namespace glimmora {
namespace {

using Product = ShopDataLibrary::IAPData;

constexpr float BoardHeight = 660;

// The parts of a tile that a viewer may fill in later.
struct ContentTile {
  Ref<ui::Image> Icon;
  Ref<ZELKLocalizer> Name;
  Ref<ui::Label> Count;
};

ContentTile Content(Node board, float x, const std::string& icon, const std::string& nameKey) {
  const auto tile = Picture(board, "ui/rounded").Size(310, 304).At(x, 34).Tint(theme::Ink.WithAlpha(0.45f));
  return {Picture(tile, icon).Size(170).At(0, 60),
          Label(tile, nameKey).FontSize(theme::SmallText).Size(290, 56).At(0, -114),
          Text(tile).FontSize(64).Size(280, 76).At(0, -54)};
}

void Shine(Node board) {
  // The mask cuts the stripe off at the board's edge. Its half width is 660 - 24 = 636 and the
  // stripe's is 150, so at -850 and 850 the stripe is out of sight and can jump back unnoticed.
  const auto shine = Group(board, "Shine").Stretch(24, 16, 24, 16).With<ui::Mask>().With<LimitedBoardShiny>();
  shine->Target = Picture(shine, "ui/shine").Size(300, 900).Tint(Color::White.WithAlpha(0.35f)).Additive();
  shine->StartPosition = {-850, 0};
  shine->EndPosition = {850, 0};
  shine->StartDelay = 0.4f;
  shine->MoveDuration = 0.9f;
  shine->DelayDuration = 2.4f;
}

// It promises no more than is saved in either currency.
void DiscountTag(Node board, const Product& product) {
  // The larger share of the price is the smaller saving. With 7500 of 10000 won and 6 of 10
  // dollars the shares are 0.75 and 0.6, so the tag reads -25%. The cast keeps the won prices from
  // integer division, and neither origin price may be zero.
  const double share = std::max(static_cast<double>(product.WonSalePrice) / product.WonOriginPrice,
                                static_cast<double>(product.DollarSalePrice) / product.DollarOriginPrice);
  const int percent = FloorTo(100 - 100 * share);
  // A product without a saving of at least one percent gets no tag.
  if (percent <= 0) return;
  const auto tag = Picture(board, "ui/tag").Size(230, 104).At(side::TopLeft, 120, -64).Turn(12).Tint(theme::Alarm);
  Text(tag, Format("-{0}%", percent)).FontSize(theme::ButtonText).Stretch(16, 4, 16, 4);
  Beckon(tag);
}

void Prices(Node board, const Product& product, Ref<PurchaseService> purchases) {
  const auto button = BlankButton(board, Tone::Primary).Named("Buy").Size(420, 156).At(400, -214);
  // MoneyPrice creates the label for the sale price alone, so the list price gets its label here,
  // beside the button.
  MoneyPrice(button, product)->OriginPriceLabel =
      Text(board).Named("ListPrice").Size(260, 80).At(50, -208).Tint(theme::Highlight);
  const auto buy = button.With<ProductBuyButton>();
  buy->Purchases = purchases;
  buy->ProductId = product.name;
}

// The package fills the viewer's contents, while the product gives the board its name and its
// prices. Both must describe the same offer.
Node Board(Node list, const PackageShopItemData& package, const Product& product, Ref<PurchaseService> purchases) {
  const auto board = Picture(list, "ui/card_gold").Named(product.name).Size(ShopWidth, BoardHeight);
  const auto viewer = board.With<LimitedShopItemViewer>();
  const auto stage = Group(board, "Stage").At(-365, -10);
  Rays(stage, "lights/yellow");
  viewer->ShopItemChest = Group(stage, "Package").With<ui::Image>().Scale(1.15f);
  Twinkles(stage, {480, 460});

  const auto title = Label(board).Named("Name").FontSize(76).Size(720, 100).At(250, 246);
  // The widget holds the localizer, so the gradient is set on the label that sits beside it.
  title.As<ui::Label>()->Gradient = CornerColors::Vertical(Color::White, theme::Gold);
  viewer->Title = title;
  viewer->RubyAmount = Content(board, 65, "currency/ruby_pile", "RUBY").Count;
  const ContentTile chest = Content(board, 450, package.OpenChestSprite.Name(), "");
  viewer->OpenChestIcon = chest.Icon;
  viewer->OpenChestName = chest.Name;
  viewer->ChestOpenTrialCount = chest.Count;
  // Halfway between the two tiles, as (65 + 450) / 2 = 257.5.
  Picture(board, "icons/plus").Size(96).At(257, 40);

  Prices(board, product, purchases);
  Shine(board);
  DiscountTag(board, product);
  const auto controller = board.With<LimitedShopItemController>();
  controller->Data = package;
  controller->Viewer = viewer;
  return board.Hidden();
}

Widget<ui::Button> FoldButton(Node list, const std::string& icon, const std::string& key) {
  return IconTextButton(list, icon, key, Tone::Plain).Size(520, 140).Hidden();
}

}  // namespace

// What is created here joins the list in this order: ribbon, boards, then the fold buttons, which
// therefore end up below the offers.
Ref<LimitedDisplayController> PackageSection(Node list, const ShopDataLibrary& table, Ref<PurchaseService> purchases) {
  auto& viewer = list->Add<LimitedDisplayViewer>();
  viewer.RibbonArea = SectionTitle(list, "SHOP_LIMITED", "ui/ribbon_red");
  for (const Product& product : table.IAPDB) {
    if (product.Type != EIAPType::Package) continue;
    // A package product must have package data under its ChestItem, as the board cannot be built
    // without it.
    const auto& package = Required(table.GetPackageData(product.ChestItem));
    viewer.Boards.push_back({package.ShopItem, Board(list, package, product, purchases)});
  }

  auto& controller = list->Add<LimitedDisplayController>();
  controller.Viewer = viewer;
  controller.ExpandButton = FoldButton(list, "icons/expand", "SHOP_SHOW_ALL").Named("Expand");
  controller.ShrinkButton = FoldButton(list, "icons/shrink", "SHOP_SHOW_LESS").Named("Shrink");
  // The viewer gets the objects of the same two buttons, so that it can show and hide them while
  // the controller listens to them.
  viewer.ExpandButtonArea = controller.ExpandButton->Object();
  viewer.ShrinkButtonArea = controller.ShrinkButton->Object();
  return controller;
}

}  // namespace glimmora
