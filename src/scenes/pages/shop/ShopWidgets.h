#pragma once

#include "game/data/ShopDataLibrary.h"
#include "rewards/shop/MultiPriceDisplay.h"
#include "scenes/widgets/Widgets.h"

namespace glimmora {

// Every piece of the shop's list is this wide, and lies directly in the list so that a hidden one leaves no gap.
inline constexpr float ShopWidth = 1320;
inline constexpr float ShopGap = 24;

Widget<SceneObject> SectionTitle(Node list, const std::string& key, const std::string& ribbon);

// Lays cards out three to a row.
class CardGrid {
 public:
  struct Card {
    // All of the card is its button.
    Widget<ui::Button> Button;
    Widget<ui::Image> Frame, Light, Goods;
    Widget<ZELKLocalizer> Name;
    Widget<ui::Label> Amount;
  };

  explicit CardGrid(Node list) : list(list) {}

  Card Add(const std::string& name, const std::string& light);

 private:
  Node list, row;
};

// Puts a button at a card's foot, as a mere picture.
void AsCardFoot(Widget<ui::Button> button);

// Fills the button with what the product costs.
Widget<MultiPriceDisplay> MoneyPrice(Node button, const ShopDataLibrary::IAPData& product);

// What takes an ad button's place during its cool-down.
struct CoolTimer {
  Widget<ui::Image> Frame;
  Widget<ui::Label> Time;
};
CoolTimer CoolTimerOver(Widget<ui::Button> button);

}  // namespace glimmora
