/*
 * Builds the slots of the deck's collection, for cats and for equipment: a card with a footer, and
 * a drawer that slides out beneath it. Slot is the shared assembly. It puts the viewer and
 * controller on the root, builds the drawer, then adds the card and footer on a tappable face,
 * which covers the collapsed drawer because it comes later. The Hold overload for the viewer's
 * type then stores the parts whose field names differ between the two kinds.
 */
#include "scenes/pages/deck/CollectionSlots.h"

#include "framework/tween/Tweens.h"
#include "lobby/deck/DeckSlotController.h"
#include "scenes/pages/deck/Cards.h"
#include "scenes/widgets/Widgets.h"

namespace glimmora {

namespace {

constexpr float DrawerMargin = 24, BarHeight = 62;
// The places are 136 apart and what stands in them is 130 high, which leaves 6 between.
constexpr float UpperButtonY = 226, LowerButtonY = 90;

template <class T>
Widget<T> InDrawer(Widget<T> widget, float y) {
  return widget.Size(SlotWidth, 130).At(side::Bottom, 0, y);
}

Widget<ui::Button> DrawerButton(Node drawer, const std::string& name, const std::string& key, Tone tone, float y) {
  const auto button = InDrawer(BlankButton(drawer, tone), y).Named(name);
  // The bottom margin is larger by twice the lift, which moves the label's middle up by the lift
  // itself, onto the button's raised face.
  Label(button, key).Stretch(28, 12, 28, 12 + 2 * ButtonFaceLift);
  return button;
}

Node DrawerNote(Node drawer, const std::string& key, Color color) {
  const auto note = InDrawer(Picture(drawer, "ui/well"), LowerButtonY);
  Label(note, key).FontSize(50).Stretch(20).Tint(color);
  return note;
}

// The buttons hang on its lower edge, so they slide out from behind the card. Returns the note that stands in the
// use button's place for what is not owned.
Node AddDrawer(DeckSlotController& slot, DeckSlotViewer& viewer) {
  const auto root = Widget(slot);
  const auto drawer = Picture(root, "ui/panel").Named("Drawer").Stretch().BlockInput();
  Picture(drawer, "ui/outline").Stretch().Tint(theme::Highlight);
  // Info and level-up share the upper place, as the use button and both notes share the lower one.
  // The viewer gets them all, since only one in each place can be seen at a time.
  slot.InfoButton = DrawerButton(drawer, "Info", "DECK_INFO", Tone::Info, UpperButtonY);
  slot.LevelUpButton = DrawerButton(drawer, "LevelUp", "DECK_LEVEL_UP", Tone::Confirm, UpperButtonY);
  slot.UseButton = DrawerButton(drawer, "Use", "DECK_USE", Tone::Primary, LowerButtonY);
  viewer.Drawer = drawer;
  viewer.InfoButton = slot.InfoButton->Object();
  viewer.LevelUpButton = slot.LevelUpButton->Object();
  viewer.UseButton = slot.UseButton->Object();
  viewer.OnUseDisabler = DrawerNote(drawer, "DECK_IN_USE", theme::Mint);
  const Node notOwned = DrawerNote(drawer, "DECK_NOT_FOUND", theme::Muted);

  viewer.ExpandTween = root.With<ZELKTweener>();
  viewer.ExpandTween->tweenDuration = 0.18f;
  const auto stretch = root.With<UIStretchTween>();
  stretch->Target = drawer;
  stretch->Curve = AnimationCurve::EaseOut();
  // The open drawer reaches 24 past the slot at the left, right and top, and 296 below it. For a
  // slot of 290 by 364 that makes 338 by 684.
  stretch->SetEndOffset({-DrawerMargin, -DrawerDepth}, Vec2(DrawerMargin));
  const auto fade = root.With<UIGroupAlphaTween>();
  // The group fades the drawer together with its buttons and notes. From an alpha of 0, nothing of
  // it shows around a collapsed card.
  fade->Group = drawer.With<ui::CanvasGroup>();
  fade->Start = 0;
  fade->End = 1;
  fade->Curve = AnimationCurve::EaseOut();
  return notOwned;
}

// Each twin has its own names for the card's parts and for the note.
void Hold(DeckCatSlotViewer& viewer, const Card& card, Node notOwned) {
  viewer.CatPortrait = card.Portrait;
  viewer.Back = card.Back;
  viewer.NotAvailableDisabler = notOwned;
}

void Hold(DeckEquipmentSlotViewer& viewer, const Card& card, Node notOwned) {
  viewer.EquipmentIcon = card.Portrait;
  viewer.EquipmentBack = card.Back;
  viewer.UnknownDisabler = notOwned;
}

Card AddCard(Node face, DeckSlotViewer& viewer, CardKind kind) {
  const Card card = BlankCard(face, kind, SlotWidth);
  // Hung from the top, the card of 290 leaves 74 of the slot's 364 below it: 62 for the footer and
  // a gap of 12.
  card.Back.Pivot(side::Top).At(side::Top, 0, 0);
  viewer.SelectedFrame = Picture(card.Back, "ui/outline").Named("Selected").Stretch(-6).Tint(theme::Gold);
  Picture(viewer.SelectedFrame, "icons/check").Size(92).At(side::TopLeft, 34, -34);
  viewer.Level = LevelCaption(card.Back);
  viewer.LevelPlate = viewer.Level->Object().Parent();
  viewer.PadLock = Picture(card.Back, "icons/padlock").Named("Padlock").Size(104).At(side::BottomRight, -58, 62);
  viewer.NewBadge = NewBadge(card.Back).At(side::TopRight, -66, -18).Turn(-8);
  return card;
}

// Under the card: the copies of what is owned, the stage of what is locked, or else only question marks.
void AddFooter(Node face, DeckSlotViewer& viewer) {
  const auto footer = Picture(face, "ui/bar_back").Named("Footer").Dock(side::Bottom, BarHeight);
  // Built first, so the bar and the sign, which both fill the footer, cover the question marks
  // when shown.
  Text(footer, "? ? ?").FontSize(theme::SmallText).Tint(theme::Accent);

  const CopiesBar bar = BuildCopiesBar(footer, {SlotWidth, BarHeight});
  viewer.ProgressBack = bar.Back;
  viewer.Progress = bar.Fill;
  viewer.StackLabel = bar.Count;
  viewer.LevelUpArrow = bar.Arrow;
  viewer.Shiny = bar.Fill.With<ui::Shine>();
  viewer.Shiny->Loop = true;

  const auto sign = Picture(footer, "ui/bar_back").Named("UnlockSign").Stretch();
  Label(sign, "DECK_UNLOCK_STAGE").FontSize(theme::SmallText).Size(170, BarHeight).At(-36, 0).Tint(theme::Muted);
  viewer.UnlockSign = sign;
  viewer.UnlockStage = Text(sign).Named("Stage").FontSize(48).Size(70, BarHeight).At(82, 0).Tint(theme::Gold);
}

// Controller and Viewer must derive from DeckSlotController and DeckSlotViewer, and Viewer needs a
// Hold overload of its own.
template <class Controller, class Viewer>
Widget<Controller> Slot(Widget<SceneObject> root, CardKind kind) {
  const auto viewer = root.Size(SlotWidth, SlotHeight).With<Viewer>();
  const auto slot = root.With<Controller>();
  slot->Viewer = viewer;
  slot->ExpandSoundClip = AudioClip("ui/slot_expand");
  const Node notOwned = AddDrawer(*slot, *viewer);

  const auto face = Tappable(Group(root, "Card").Stretch());
  slot->SlotButton = face;
  Hold(*viewer, AddCard(face, *viewer, kind), notOwned);
  AddFooter(face, *viewer);
  return slot;
}

}  // namespace

// Sets no cat, unlike EquipmentSlot, which sets its item. The deck page hands this function to its
// element rows as their template.
void BuildCatSlot(Node root) { Slot<DeckCatSlotController, DeckCatSlotViewer>(*root, CardKind::Cat); }

Widget<DeckEquipmentSlotController> EquipmentSlot(Node parent, EEquipment equipment) {
  const auto slot = Slot<DeckEquipmentSlotController, DeckEquipmentSlotViewer>(Group(parent, ToString(equipment)),
                                                                               CardKind::Equipment);
  slot->TargetEquipment = equipment;
  return slot;
}

}  // namespace glimmora
