/*
 * Builds the cards that the deck screens are made of, with their level plates, copies bars and
 * marks for locked or purchasable places. BlankCard is the base; Place gives it the deck's size
 * and an indexed name, and CatPlace and EquipmentPlace add a level. EquipmentSlotPlace goes
 * furthest: it adds both marks and hands the pieces to a viewer on the card's own object.
 */
#include "scenes/pages/deck/Cards.h"

#include "framework/tween/Loops.h"
#include "lobby/deck/DeckCurrentEquippedDisplay.h"
#include "lobby/deck/DeckCurrentSelectedCatsDisplay.h"
#include "scenes/widgets/Widgets.h"

namespace glimmora {

namespace {

constexpr float PlaceSize = 270;

Card Place(Node row, CardKind kind, int index) {
  const Card card = BlankCard(row, kind, PlaceSize);
  // Replaces the name "Back" that BlankCard gives.
  card.Back.Named(Format("Place{0}", index));
  return card;
}

}  // namespace

Card BlankCard(Node parent, CardKind kind, float size) {
  const bool isCat = kind == CardKind::Cat;
  const auto back = Picture(parent, isCat ? "elements/frame_none" : "equipment/back_unknown").Named("Back").Size(size);
  const auto portrait = Picture(back, isCat ? "cats/fire_normal" : "equipment/dice").Named("Portrait");
  // The portrait is a share of the card, raised a little: on a card of 270, a cat's is 226.8 and
  // an item's 183.6, both 10.8 above the middle.
  return {back, portrait.Size(size * (isCat ? 0.84f : 0.68f)).At(0, size * 0.04f)};
}

Widget<ui::Label> LevelCaption(Node card) {
  const auto plate = Picture(card, "ui/pill").Named("Level").Size(164, 60).At(side::Bottom, 0, 26).Tint(theme::Ink);
  return Text(plate).FontSize(48).Stretch(12, 0, 12, 0);
}

CopiesBar BuildCopiesBar(Node parent, Vec2 size) {
  const Bar bar = ProgressBar(parent, size, theme::Mint);
  // All follows from the bar's height: at 62, the font is about 46, the side margins 62 and the
  // arrow about 87.
  const auto count = Text(bar.Back).Named("Copies").FontSize(size.y * 0.74f).Stretch(size.y, 0, size.y, 0);
  const auto arrow = Picture(bar.Back, "icons/level_up").Named("Arrow").Size(size.y * 1.4f).At(side::Left, 16, 6);
  arrow.With<UILoopScaler>()->LoopScale = {1.05f, 1.2f, 1};
  return {bar.Back, bar.Fill, count, arrow};
}

Widget<DeckCurrentCatSlotController> CatPlace(Node row, int index) {
  const Card card = Place(row, CardKind::Cat, index);
  const auto place = card.Back.With<DeckCurrentCatSlotController>();
  place->Back = card.Back;
  place->Icon = card.Portrait;
  place->Level = LevelCaption(place);
  return place;
}

EquipmentCard EquipmentPlace(Node row, int index) {
  const Card card = Place(row, CardKind::Equipment, index);
  return {card.Back, card.Portrait, LevelCaption(card.Back)};
}

Node PadlockMark(Node place) { return Picture(place, "icons/padlock").Named("Padlock").Size(130); }

PlusMark AddPlusMark(Node place) {
  const auto plus = Group(place, "Plus");
  Picture(plus, "icons/plus").Size(120).At(0, 36);
  Picture(plus, "currency/ruby").Size(68).At(-56, -68);
  return {plus, Text(plus).Named("Price").Size(120, 70).At(40, -68)};
}

Widget<DeckCurrentEquipmentSlotViewer> EquipmentSlotPlace(Node row, int index) {
  const EquipmentCard card = EquipmentPlace(row, index);
  const auto place = card.Back.With<DeckCurrentEquipmentSlotViewer>();
  place->Back = card.Back;
  place->Icon = card.Icon;
  place->Level = card.Level;
  // LevelCaption returns the text, so the plate is reached as its parent. This holds only while
  // the text is the plate's direct child.
  place->LevelPlate = place->Level->Object().Parent();
  place->PadLock = PadlockMark(place);
  const PlusMark plus = AddPlusMark(place);
  place->Plus = plus.Plus;
  place->Price = plus.Price;
  return place;
}

}  // namespace glimmora
