/*
 * Holds the pieces that the shop's sections are made of: titles, the card grid, prices in money
 * and the timer that covers an ad button. CardGrid makes the cards with their shared layout and
 * returns the parts, which the sections then fill in.
 */
#include "scenes/pages/shop/ShopWidgets.h"

namespace glimmora {
namespace {

constexpr size_t CardsPerRow = 3;
// Two gaps lie between three cards, so a card is (1320 - 24 × 2) / 3 = 424 wide.
constexpr float CardWidth = (ShopWidth - ShopGap * (CardsPerRow - 1)) / CardsPerRow, CardHeight = 630;

}  // namespace

Widget<SceneObject> SectionTitle(Node list, const std::string& key, const std::string& ribbon) {
  const auto title = Group(list, key).Size(ShopWidth, 200);
  Picture(title, "ui/bar_fill").Size(ShopWidth, 10).At(0, -24).Tint(theme::Accent.WithAlpha(0.7f));
  TitleRibbon(title, key, ribbon).Size(860, 180).At(0, -16);
  return title;
}

CardGrid::Card CardGrid::Add(const std::string& name, const std::string& light) {
  // A row is opened when there is none yet or when the last one is full, so cards 1 to 3 share a
  // row and card 4 starts the next. An empty grid adds nothing to the list.
  if (!row || row->Children().size() == CardsPerRow) row = Row(list, ShopGap).Size(ShopWidth, CardHeight);
  const auto button = Tappable(Group(row, name).Size(CardWidth, CardHeight));
  const auto frame = Picture(button, "ui/card").Stretch();
  // Braced values are made from left to right, so the light is created before the goods and both
  // come before the texts.
  return {button,
          frame,
          Rays(frame, light).Size(390).At(0, 66),
          Group(frame, "Goods").With<ui::Image>().Size(300).At(0, 66),
          Label(frame).Named("Name").FontSize(48).Size(CardWidth - 50, 70).At(side::Top, 0, -62),
          Text(frame).Named("Amount").FontSize(64).Size(CardWidth - 60, 80).At(0, -118)};
}

void AsCardFoot(Widget<ui::Button> button) {
  // Disabled, because the card around it is the button that takes the tap.
  button.Size(CardWidth - 56, 132).At(side::Bottom, 0, 92)->SetEnabled(false);
}

Widget<MultiPriceDisplay> MoneyPrice(Node button, const ShopDataLibrary::IAPData& product) {
  const auto price = Group(button, "Money").Stretch().With<MultiPriceDisplay>();
  price->SalePriceLabel =
      Text(price).Named("Price").FontSize(theme::ButtonText).Stretch(36, 16, 36, 16 + 2 * ButtonFaceLift);
  price->WonOriginPrice = product.WonOriginPrice;
  price->WonSalePrice = product.WonSalePrice;
  price->DollarOriginPrice = product.DollarOriginPrice;
  price->DollarSalePrice = product.DollarSalePrice;
  return price;
}

// Call it once the button has its final size and place, since both are copied now and do not
// follow later changes. The timer is the button's sibling and not its child, so it can stay
// visible while the button is hidden.
CoolTimer CoolTimerOver(Widget<ui::Button> button) {
  const auto frame = Picture(button.Object().Parent(), "ui/well").Named("Timer");
  frame.Object().SizeDelta = button.Object().SizeDelta - Vec2(0, 20);
  frame.Object().AnchoredPosition = button.Object().AnchoredPosition;
  Picture(frame, "icons/clock").Size(92).At(side::Left, 84, 0);
  return {frame, Text(frame).FontSize(theme::ButtonText).Stretch(136, 12, 44, 12)};
}

}  // namespace glimmora
