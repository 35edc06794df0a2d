#pragma once

#include "scenes/widgets/Bars.h"
#include "scenes/widgets/Texts.h"

namespace glimmora {

class DeckCurrentCatSlotController;
class DeckCurrentEquipmentSlotViewer;

enum class CardKind { Cat, Equipment };

// A square card with a picture on it, both for the code to fill in.
struct Card {
  Widget<ui::Image> Back, Portrait;
};
Card BlankCard(Node parent, CardKind kind, float size);
// On a plate of its own at the lower edge of a card.
Widget<ui::Label> LevelCaption(Node card);

// The copies collected toward the next level.
struct CopiesBar {
  Widget<ui::Image> Back, Fill;
  Widget<ui::Label> Count;
  Node Arrow;
};
CopiesBar BuildCopiesBar(Node parent, Vec2 size);

// The places of the deck, for the deck bar and the pickers. Each is named "Place" and its index.
inline constexpr int PlaceCount = 4;
Widget<DeckCurrentCatSlotController> CatPlace(Node row, int index);

// An item's place, with its level on a plate of its own.
struct EquipmentCard {
  Widget<ui::Image> Back, Icon;
  Widget<ui::Label> Level;
};
EquipmentCard EquipmentPlace(Node row, int index);
// Over a place that is locked.
Node PadlockMark(Node place);
// Over a place that is for sale, with its price.
struct PlusMark {
  Node Plus;
  Widget<ui::Label> Price;
};
PlusMark AddPlusMark(Node place);
// A place of the deck bar, which can show either mark.
Widget<DeckCurrentEquipmentSlotViewer> EquipmentSlotPlace(Node row, int index);

}  // namespace glimmora
