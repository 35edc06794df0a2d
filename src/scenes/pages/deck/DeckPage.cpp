/*
 * Builds the deck page: two tabs, each with a collection and a bar of the deck's places, and
 * registers the page's popups. BuildDeckPage adds the manager first, because the collection
 * builders fill its lists as they go. The window for the deck bar comes after the collections, so
 * that it lies over the cat rows scrolling behind it. At the end a DeckSwitchController gets each
 * collection and its bar under the same EDeckTab value that the matching tab button targets.
 */
#include "scenes/pages/deck/DeckPage.h"

#include "lobby/deck/DeckCurrentEquippedDisplay.h"
#include "lobby/deck/DeckCurrentSelectedCatsDisplay.h"
#include "lobby/deck/DeckScrollSlider.h"
#include "lobby/deck/DeckSlotController.h"
#include "lobby/deck/DeckTabController.h"
#include "lobby/deck/DeckTypeSlotController.h"
#include "lobby/deck/LobbyDeckPageManager.h"
#include "scenes/MainScene.h"
#include "scenes/pages/deck/Cards.h"
#include "scenes/pages/deck/CollectionSlots.h"
#include "scenes/popups/deck/ExchangePopups.h"
#include "scenes/popups/deck/InfoPopups.h"
#include "scenes/popups/deck/LevelUpPopups.h"
#include "scenes/widgets/Widgets.h"

namespace glimmora {

namespace {

// The pitch is a slot's width of 290 and a gap of 38.
constexpr float PanelWidth = 1380, SlotPitch = 328;
// From the top of the page.
constexpr float BarTop = 160, BarHeight = 430, CollectionTop = BarTop + BarHeight + 6;

// The tab spans 20 to 176 from the top and the deck bar begins at 160, so the bar, built later,
// covers the tab's lowest 16.
void TabButton(Node page, EDeckTab tab, const std::string& icon, const std::string& key, float x) {
  const auto face =
      Picture(page, "ui/tab").Named(ToString(tab) + "Tab").Size(620, 156).Pivot(side::Top).At(side::Top, x, -20);
  const auto viewer = face.With<DeckTabViewer>();
  viewer->Tab = face;
  viewer->Icon = Picture(face, icon).Size(108).At(-190, 0);
  viewer->Label = Label(face, key).FontSize(theme::ButtonText).Size(360, 100).At(56, 0).As<ui::Label>();

  const auto controller = face.With<DeckTabController>();
  controller->TargetTab = tab;
  controller->Button = Tappable(face);
  controller->Viewer = viewer;
}

// Returns the row for its places.
Widget<ui::LayoutGroup> DeckBar(Node panel, const std::string& name, const std::string& captionKey) {
  const auto row = Row(panel, 48).Named(name).At(0, -34);
  Label(panel, captionKey).FontSize(50).Size(1240, 70).At(side::Top, 0, -68).Tint(theme::Highlight);
  return row;
}

Node CatBar(Node panel) {
  const auto bar = Group(panel, "CatBar").Stretch();
  const auto display = DeckBar(bar, "Places", "DECK_CATS_CAPTION").With<DeckCurrentSelectedCatsDisplay>();
  // Added in index order, so Slots[i] is the object named "Place" and i. The same holds for the
  // equipment bar.
  for (int i = 0; i < PlaceCount; ++i) display->Slots.push_back(CatPlace(display, i));
  return bar;
}

Node EquipmentBar(Node panel) {
  const auto bar = Group(panel, "EquipmentBar").Stretch();
  const auto display = DeckBar(bar, "Places", "DECK_EQUIPMENT_CAPTION").With<DeckCurrentEquippedDisplay>();
  for (int i = 0; i < PlaceCount; ++i) {
    const auto viewer = EquipmentSlotPlace(display, i);
    // The viewer, the controller and the button all sit on the place's own object.
    const auto slot = viewer.With<DeckCurrentEquipmentSlotController>();
    slot->Button = Tappable(slot);
    slot->Viewer = viewer;
    display->Slots.push_back(slot);
  }
  return bar;
}

Widget<DeckTypeSlotController> ElementRow(Node list, EType type) {
  const auto row = Group(list, ToString(type) + "Row").Size(PanelWidth, 540);
  const auto viewer = row.With<DeckTypeSlotViewer>();
  viewer->Frame = Picture(row, "elements/row_fire").Stretch(0, 50, 0, 0);
  viewer->RibbonStraps = {Picture(row, "elements/strap_fire").Size(PanelWidth - 120, 40).At(side::Top, 0, -60)};
  const auto ribbon = Picture(row, "elements/ribbon_fire").Size(440, 112).At(side::TopLeft, 270, -58);
  viewer->Ribbon = ribbon;
  viewer->Icons = {Picture(ribbon, "elements/icon_fire").Size(120).At(side::Left, 34, 0)};
  viewer->Title = Label(ribbon).FontSize(64).Stretch(104, 8, 64, 8);

  const auto controller = row.With<DeckTypeSlotController>();
  controller->Skin.Type = type;
  controller->Viewer = viewer;
  // The row gets the function that builds a slot and makes no slots here.
  controller->DeckCatSlotTemplate = BuildCatSlot;
  // Three pitches wide, 984. Lowered by 46, the layout ends 42 above the row's bottom, since
  // centring alone would leave (540 - 364) / 2 = 88.
  controller->SlotLayout = Group(row, "Slots").Size(3 * SlotPitch, SlotHeight).At(0, -46);
  return controller;
}

// Fills the room that the last row needs to expand into.
Widget<SceneObject> FindMoreHint(Node parent, const std::string& key) {
  const auto hint = Group(parent, "Hint").Size(PanelWidth, DrawerDepth - 90);
  Picture(hint, "chests/normal").Size(210).At(-430, 6);
  Label(hint, key).FontSize(52).Size(840, 160).Wrap().Align(side::Left).At(130, 0).Tint(theme::Muted);
  return hint;
}

Node CatCollection(Node page, LobbyDeckPageManager& manager) {
  // The rows scroll away behind the deck bar.
  const auto list = ScrollList(page, 24, 76).Named("Cats").Stretch(0, CollectionTop - 60, 0, 0);
  // The order of Elements sets both the rows from top to bottom and the entries of CatDecks.
  for (EType type : Elements) manager.CatDecks.push_back({type, ElementRow(list->Content, type)});
  // Added after the rows, since it must stand under the last of them.
  FindMoreHint(list->Content, "DECK_CATS_HINT");
  manager.CatScroll = list.With<DeckScrollSlider>();
  manager.CatScroll->Scroll = list;
  return list;
}

// In the order in which they unlock. The rows spread with the screen's height.
Node EquipmentCollection(Node page, LobbyDeckPageManager& manager) {
  using enum EEquipment;
  // This order also becomes that of the manager's EquipmentDecks.
  const std::vector<std::vector<EEquipment>> rows{
      {Gun, Battery, Dice}, {Arrow, Poison, Stamp, Flame}, {Charger, Ribbon, Paint}};

  const auto panel = Picture(page, "ui/well").Named("Items").Stretch(30, CollectionTop + 90, 30, 60);
  TitleRibbon(panel, "DECK_COLLECTION").Size(760, 170).At(side::Top, 0, 0);
  FindMoreHint(panel, "DECK_EQUIPMENT_HINT").Pivot(side::Bottom).At(side::Bottom, 0, 50);
  // The bottom margin of 276 leaves room for the last row's drawers.
  const auto shelves = Group(panel, "Shelves").Stretch(0, 90, 0, DrawerDepth - 20);
  // The rows are anchored at 5/6, 1/2 and 1/6 of the height, the middles of three equal bands. A
  // fourth row would land at -1/6, below the shelves, so the start and the step must change with
  // the number of rows.
  float y = 5 / 6.0f;
  for (const auto& items : rows) {
    // A row of four takes 4 * 290 + 3 * 38 = 1274, and a row of three takes 946.
    const auto row = Row(shelves, SlotPitch - SlotWidth).At({0.5f, y}, 0, 0);
    for (EEquipment item : items) manager.EquipmentDecks.push_back(EquipmentSlot(row, item));
    y -= 1 / 3.0f;
  }
  return panel;
}

}  // namespace

void BuildDeckPage(MainScene& scene, Node page, const std::vector<Node>& views) {
  auto& manager = scene.AddPage<LobbyDeckPageManager>("DECK", ECameraFlag::Lobby, views);
  const auto column = Group(page, "Deck");
  // Stretched between the middles of the lower and upper edges, the column has a fixed width of
  // 1440, and its height of 0 is added to the page's own.
  column->Stretch(side::Bottom, side::Top);
  column.Size(1440, 0);

  TabButton(column, EDeckTab::Cats, "pieces/fire_normal", "DECK_TAB_CATS", -320);
  TabButton(column, EDeckTab::Equipment, "equipment/dice", "DECK_TAB_EQUIPMENT", 320);
  const Node cats = CatCollection(column, manager), items = EquipmentCollection(column, manager);
  // Blocks input so that a tap on the bar does not reach a cat row scrolled beneath it.
  const auto bar = Picture(column, "ui/window")
                       .Size(PanelWidth + 20, BarHeight)
                       .Pivot(side::Top)
                       .At(side::Top, 0, -BarTop)
                       .BlockInput();
  // Both bars fill the same window, so the switch must show one at a time.
  column.With<DeckSwitchController>()->DeckTabs = {{EDeckTab::Cats, cats, CatBar(bar)},
                                                   {EDeckTab::Equipment, items, EquipmentBar(bar)}};

  // The builders are handed over uncalled, each under the name that identifies its popup.
  scene.AddPopup("CATCHANGE", BuildCatExchangePopup);
  scene.AddPopup("EQUIPCHANGE", BuildEquipmentExchangePopup);
  scene.AddPopup("CATINFO", BuildCatInfoPopup);
  scene.AddPopup("EQUIPINFO", BuildEquipmentInfoPopup);
  scene.AddPopup("CATLVUP", BuildCatLevelUpPopup);
  scene.AddPopup("EQUIPLVUP", BuildEquipmentLevelUpPopup);
}

}  // namespace glimmora
