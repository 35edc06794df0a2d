#include "scenes/popups/deck/InfoPopups.h"

#include "lobby/popups/InfoPopup.h"
#include "scenes/pages/deck/Cards.h"
#include "scenes/widgets/Widgets.h"

namespace glimmora {

namespace {

// The columns fill the content width exactly: a column of 550 around 285 runs from 10 to 560, and
// 560 is half of 1120. The mirrored left column leaves a gap of 20 between them.
constexpr float WindowWidth = 1260, ContentWidth = 1120;
// The middles of the two columns.
constexpr float LeftX = -285, RightX = 285;
constexpr float ColumnWidth = 550, ButtonHeight = 210, ButtonY = 170;
// Used both to build the cat window and as the viewer's OriginHeight, so the two cannot drift
// apart.
constexpr float CatWindowHeight = 1820;

// Returns the card, which each popup names its own way.
Card AddHeader(Node window, InfoPopupViewer& viewer, CardKind kind) {
  const Card card = BlankCard(window, kind, 300);
  // The card is built at 300 and then scaled, so it appears at 468, and whatever is later put on
  // its back grows by the same factor.
  card.Back.Scale(1.56f).At(side::Top, LeftX, -370);

  // A cat's level sits 60 lower because its popup adds a tier tag above it, at -220. The copies
  // bar follows at 140 below the level: -520 for a cat, -460 for equipment.
  const float levelY = kind == CardKind::Cat ? -380 : -320;
  viewer.Level = Text(window).Named("Level").FontSize(120).Size(ColumnWidth, 150).At(side::Top, RightX, levelY);
  const CopiesBar bar = BuildCopiesBar(window, {ColumnWidth - 50, 84});
  viewer.ProgressDisplay = bar.Back.At(side::Top, RightX, levelY - 140);
  viewer.Progress = bar.Fill;
  viewer.Label_Stack = bar.Count;
  viewer.Arrow = bar.Arrow;

  // One group holds the padlock and both texts, so the viewer can switch them together through
  // UnknownNote. They lie where the level, the copies bar and the buttons are, and are meant as an
  // alternative to those.
  const auto note = Group(window, "Unknown").Stretch();
  Picture(note, "icons/padlock").Size(140).At(side::Top, RightX, levelY);
  Label(note, "DECK_NOT_FOUND")
      .FontSize(64)
      .Size(ColumnWidth, 90)
      .At(side::Top, RightX, levelY - 140)
      .Tint(theme::Muted);
  Label(note, "INFO_WHERE_TO_FIND")
      .Size(ContentWidth - 160, 180)
      .Wrap()
      .At(side::Bottom, 0, ButtonY)
      .Tint(theme::Highlight);
  viewer.UnknownNote = note;
  return card;
}

// Returns the label for the value.
Widget<ui::Label> ValueSlot(Node window, InfoPopupViewer& viewer, const std::string& icon, const std::string& key,
                            Vec2 position, float width = ColumnWidth) {
  const auto plate = Picture(window, "ui/rounded").Size(width, 180).At(side::Top, position.x, position.y);
  // The viewer collects the plates in the order of the calls, so reordering the calls in a builder
  // also reorders this list.
  viewer.ValueSlots.push_back(plate);
  Picture(plate, icon).Size(104).At(side::Left, 76, 0);
  const auto caption = Label(plate, key).Named("Caption").FontSize(theme::SmallText).Tint(theme::Muted);
  caption.Align(side::Left).Stretch(146, 18, 16, 100);
  // The object is named after the text key, but its text is left for the viewer to set. On the
  // plate of 180 the value takes 180 - 78 - 16 = 86 units, below the caption.
  return Text(plate).Named(key).FontSize(62).Align(side::Left).Stretch(146, 78, 24, 16);
}

// Looks like a button's place but is a plain picture with a label, with no button component added.
// It is 20 units smaller each way than the real buttons, so 530 by 190.
Widget<ui::Image> FakeButton(Node window, const std::string& key, Color color, float x) {
  const auto well = Picture(window, "ui/well").Size(ColumnWidth - 20, ButtonHeight - 20).At(side::Bottom, x, ButtonY);
  Label(well, key).FontSize(theme::ButtonText).Stretch(30).Tint(color);
  return well;
}

// Leaves size and position to the caller. The grayscale component goes on the button itself, and
// the viewer keeps it beside the price so that it can change both.
Widget<ui::Button> LevelUpButton(Node window, InfoPopupViewer& viewer) {
  const auto button = BlankButton(window, Tone::Confirm).Named("LevelUp");
  Label(button, "DECK_LEVEL_UP").Size(440, 70).At(0, 44);
  Picture(button, "currency/star").Size(76).At(-68, -26);
  viewer.Price = Text(button).Named("Price").FontSize(64).Size(220, 80).Align(side::Left).At(90, -28);
  viewer.LevelUpButtonGrayscaler = button.With<ui::Grayscale>();
  return button;
}

// Carries the results of InfoWindow back to the builders, which unpack them by position: the order
// of the fields matters.
template <class Viewer>
struct InfoWindowParts {
  Widget<Viewer> View;
  Card Header;
  Ref<ZELKLocalizer> Title;
};

// All that the two popups share; the room between the header and the buttons is left to each, and so are the names
// of the card and of the title.
template <class Viewer, class InfoPopup>
InfoWindowParts<Viewer> InfoWindow(InfoPopup& popup, CardKind kind, float height) {
  // The title key is empty because the builders hand the title on to their viewer as the item's
  // name.
  const Widget<ui::Image> window = Window(popup.Object(), "", {WindowWidth, height});
  // The viewer is added to the window's own object, so the viewer widget can serve as the parent
  // node for everything that belongs in the window.
  const Widget<Viewer> viewer = window.With<Viewer>();
  // Window does not return its title, so it is picked out as the first localizer below the window.
  // This has to come before AddHeader and the buttons add labels of their own, and it relies on
  // Window having made at least one.
  const Ref<ZELKLocalizer> title = viewer.Object().template GetAllInChildren<ZELKLocalizer>().front();
  viewer->ActiveColor = Color::Hex(0x1b4852);
  viewer->DeactiveColor = theme::Night.WithAlpha(0.6f);
  viewer->CurrentValueColor = theme::Gold;
  viewer->NextValueColor = theme::Mint;
  const Card header = AddHeader(window, *viewer, kind);

  const auto levelUp = LevelUpButton(viewer, *viewer).Size(ColumnWidth, ButtonHeight).At(side::Bottom, LeftX, ButtonY);
  const auto use = TextButton(viewer, "DECK_USE", Tone::Primary)
                       .Named("Use")
                       .Size(ColumnWidth, ButtonHeight)
                       .At(side::Bottom, RightX, ButtonY);
  // Popup and viewer both keep the same two buttons, so each can work with them without asking the
  // other.
  popup.LevelUpButton = levelUp;
  popup.UseButton = use;
  viewer->LevelUpButton = levelUp;
  viewer->UseButton = use;
  // Each plate shares the spot of a real button: the maximum level note lies at the level-up
  // button, the in-use note at the use button. The viewer holds both of each pair and can swap
  // them.
  viewer->MaxLevelFakeButton = FakeButton(window, "INFO_MAX_LEVEL", theme::Gold, LeftX);
  viewer->SelectedButton = FakeButton(window, "DECK_IN_USE", theme::Mint, RightX);
  popup.CloseButton = CloseCorner(window);
  return {viewer, header, title};
}

// Fills the lower part of the cat window, below the value plates. The name and description are
// made without a text key and stored on the viewer, which has to supply them.
void AddSkill(Widget<CatInfoPopupViewer> viewer) {
  const auto well = Picture(viewer, "ui/well").Size(ContentWidth, 450).At(side::Top, 0, -1275);
  const auto disc = Picture(well, "skills/disc").Size(230).At(side::Left, 150, -30);
  Label(well, "INFO_SKILL").FontSize(50).Size(220, 70).At(side::Left, 150, 140).Tint(theme::Muted);
  viewer->SkillIcon = Picture(disc, "skills/icon_meteor");
  // Gives the viewer a picture for each of these six skills. The meteor set above is just the
  // starting picture.
  viewer->SkillIcons = {
      {ESkill::Meteor, Sprite("skills/icon_meteor")}, {ESkill::Cloud, Sprite("skills/icon_cloud")},
      {ESkill::Freeze, Sprite("skills/icon_freeze")}, {ESkill::Knockback, Sprite("skills/icon_knockback")},
      {ESkill::Charge, Sprite("skills/icon_charge")}, {ESkill::Minebomb, Sprite("skills/icon_minebomb")}};
  viewer->Label_SkillName = Label(well)
                                .Named("SkillName")
                                .FontSize(theme::ButtonText)
                                .Align(side::Left)
                                .Stretch(300, 40, 40, 320)
                                .Tint(theme::Gold);
  viewer->Label_SkillDescription =
      Label(well).Named("Description").FontSize(52).Wrap().Align(side::Left).Stretch(300, 130, 40, 50);
}

}  // namespace

void BuildCatInfoPopup(Node root) {
  auto& popup = Popup<CatInfoPopup>(root);
  const auto [viewer, card, title] = InfoWindow<CatInfoPopupViewer>(popup, CardKind::Cat, CatWindowHeight);
  // The controller lives on the root while its viewer lives on the window, so the link between
  // them has to be set by hand.
  popup.Controller = root->Add<CatInfoPopupController>();
  popup.Controller->Viewer = viewer;
  viewer->Cat = card.Portrait;
  viewer->CatBorder = card.Back;
  viewer->CatName = title;
  // The viewer sits on the window's object, so it is handed itself as the window to work on.
  viewer->Window = viewer;
  viewer->OriginHeight = CatWindowHeight;

  // As a child of the card's back the icon takes its scale of 1.56 too, so 84 becomes about 131.
  viewer->TypeIcon = Picture(card.Back, "elements/icon_none").Size(84).At(side::TopLeft, 16, -22);
  const auto tag = Picture(viewer, "ui/tag").Size(340, 96).At(side::Top, RightX, -220);
  viewer->TierSlot = tag;
  viewer->TierLabel = Label(tag).Named("Tier").Stretch(24, 6, 24, 6);

  // Rows are 200 apart and plates 180 high, which leaves 20 between them.
  viewer->Label_ATK = ValueSlot(viewer, *viewer, "icons/attack", "STAT_ATTACK", {LeftX, -735});
  viewer->Label_SP = ValueSlot(viewer, *viewer, "icons/skill_point", "STAT_SKILL_POINTS", {RightX, -735});
  viewer->Label_Critical = ValueSlot(viewer, *viewer, "icons/critical", "STAT_CRITICAL", {LeftX, -935});
  viewer->Label_CriticalRate = ValueSlot(viewer, *viewer, "icons/critical_rate", "STAT_CRITICAL_RATE", {RightX, -935});
  AddSkill(viewer);
}

void BuildEquipmentInfoPopup(Node root) {
  auto& popup = Popup<EquipmentInfoPopup>(root);
  const auto [viewer, card, title] = InfoWindow<EquipmentInfoPopupViewer>(popup, CardKind::Equipment, 1500);
  popup.Controller = root->Add<EquipmentInfoPopupController>();
  popup.Controller->Viewer = viewer;
  viewer->EquipmentIcon = card.Portrait;
  viewer->EquipmentBack = card.Back;
  viewer->EquipmentName = title;

  // The single value uses the whole content width, centred at 0, instead of one column.
  viewer->Label_Effect = ValueSlot(viewer, *viewer, "icons/info", "STAT_EFFECT", {0, -735}, ContentWidth);
  const auto well = Picture(viewer, "ui/well").Size(ContentWidth, 330).At(side::Top, 0, -1015);
  viewer->Label_EffectDescription = Label(well).Named("Description").Wrap().Stretch(50, 30, 50, 30);
}

}  // namespace glimmora
