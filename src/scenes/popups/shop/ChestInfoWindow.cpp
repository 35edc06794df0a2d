/*
 * Builds the window that lists what each chest can hold. The popup gets a scroll list and
 * BuildChestPanels as a function to fill it. For every chest in the data, that function makes a
 * panel: ChestContents works out the gifts for the player's current stage, and a row follows for
 * each kind of gift present. Rows show the sure count, the drawn count and the chance side by
 * side.
 */
#include "scenes/popups/shop/ChestInfoWindow.h"

#include "game/common/GlimmoraExtensions.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"
#include "rewards/shop/ChestContents.h"
#include "rewards/shop/ChestInfoPopup.h"
#include "scenes/widgets/Widgets.h"

namespace glimmora {
namespace {

using Gift = ChestContents::Gift;

constexpr float PanelWidth = 1180, RowWidth = 1110;
// Shared by the column headings and the cells of the rows, which keeps them lined up.
constexpr float SureX = 0, DrawnX = 235, ChanceX = 455;

struct GiftKind {
  EShopItem Kind;
  const char *Icon, *NameKey;
  Color NameColor;
};

// The order here is the order of the rows in every panel. A kind of gift without an entry gets no
// row, even if a chest contains it.
constexpr GiftKind Kinds[] = {{EShopItem::NormalCat, "pieces/fire_normal", "GIFT_NORMAL_CAT", Color::White},
                              {EShopItem::RareCat, "pieces/ice_rare", "GIFT_RARE_CAT", theme::Sky},
                              {EShopItem::EpicCat, "pieces/dark_epic", "GIFT_EPIC_CAT", Color::Hex(0xd9a8ff)},
                              {EShopItem::LegendCat, "pieces/light_legend", "GIFT_LEGEND_CAT", theme::Gold},
                              {EShopItem::Equipment, "equipment/dice", "GIFT_EQUIPMENT", Color::White},
                              {EShopItem::Ruby, "currency/ruby", "RUBY", Color::White},
                              {EShopItem::Star, "currency/star", "STAR", Color::White}};

// Equal ends collapse to one number: 3 and 3 give "3", while 2 and 5 give "2-5".
std::string RangeText(int least, int most) {
  return least == most ? std::to_string(least) : Format("{0}-{1}", least, most);
}

// A null gift gives an empty text, so its cell stays blank. A count from 2 to 5 gives "X2-5".
std::string CountText(const Gift* gift) { return gift ? "X" + RangeText(gift->MinCount, gift->MaxCount) : ""; }

void Heading(Node panel, const ChestData& chest, const ChestContents& contents) {
  const auto heading = Group(panel, "Heading").Size(RowWidth, 250);
  Rays(heading, "lights/yellow").Size(290).At(-400, 0);
  Picture(heading, chest.Sprite.Name()).Size(260).At(-400, 6);
  Label(heading, chest.ChestTextKey).FontSize(76).Size(740, 100).Align(side::Left).At(150, 44).Tint(theme::Gold);
  Label(heading, "CHEST_INFO_GIFTS").Size(740, 70).Align(side::Left).At(150, -44)->Parameters = {
      RangeText(contents.MinGifts, contents.MaxGifts)};

  const auto columns = Group(panel, "Columns").Size(RowWidth, 56);
  // The first pair is spelled out to fix the element type; the bare braces after it could not be
  // deduced on their own.
  for (const auto& [key, x] :
       {std::pair{"CHEST_INFO_SURE", SureX}, {"CHEST_INFO_DRAWN", DrawnX}, {"CHEST_INFO_CHANCE", ChanceX}}) {
    Label(columns, key).FontSize(theme::SmallText).Size(240, 56).At(x, 0).Tint(theme::Muted);
  }
}

// Either gift may be null, but the caller makes sure that at least one is present.
void GiftRow(Node panel, const GiftKind& kind, const Gift* sure, const Gift* drawn) {
  const auto row = Picture(panel, "ui/rounded").Named(ToString(kind.Kind)).Size(RowWidth, 100);
  row.Tint(theme::Night.WithAlpha(0.5f));
  Picture(row, kind.Icon).Size(92).At(side::Left, 70, 0);
  Label(row, kind.NameKey).FontSize(50).Size(320, 80).Align(side::Left).At(-260, 0).Tint(kind.NameColor);
  Text(row, CountText(sure)).Named("Sure").Size(180, 80).At(SureX, 0).Tint(theme::Mint);
  Text(row, CountText(drawn)).Named("Drawn").Size(230, 80).At(DrawnX, 0);
  // A chance belongs to drawn gifts alone. The test also guards the pointer, as a sure gift may
  // come without a drawn one.
  if (drawn) Text(row, GlimmoraExtensions::ToPercentString(drawn->Chance)).Named("Chance").Size(180, 80).At(ChanceX, 0);
}

void ChestPanel(Node list, const ChestData& chest) {
  // The contents depend on the stage number at this moment, so a panel built earlier does not
  // follow later progress.
  const auto contents = ChestContents::Of(DataManager::Balance().GetChestRewardData(chest.Chest),
                                          PlayerManager::Stage.CurrentStageNumber);
  const auto panel = Column(list, 8).Named(ToString(chest.Chest)).Size(PanelWidth, 0);
  panel->Padding = 44;
  panel.With<ui::Image>()->Sprite = Sprite("ui/card");
  Heading(panel, chest, contents);
  for (const GiftKind& kind : Kinds) {
    // Both pointers lead into the local contents, which is fine as GiftRow turns them into text at
    // once and keeps neither. A kind found in both lists shares one row; one found in neither is
    // skipped.
    const Gift* sure = FindRow(contents.Sure, &Gift::Kind, kind.Kind);
    const Gift* drawn = FindRow(contents.Drawn, &Gift::Kind, kind.Kind);
    if (sure || drawn) GiftRow(panel, kind, sure, drawn);
  }
}

void BuildChestPanels(Node root) {
  // The layout stacks the panels and fits the root's height to them, which gives the list its
  // length to scroll.
  auto& column = root->Add<ui::LayoutGroup>();
  column.Vertical = column.FitContent = true;
  column.Spacing = 24;
  for (const ChestData& chest : DataManager::Chest().DB) ChestPanel(root, chest);
}

}  // namespace

void BuildChestInfoPopup(Node root) {
  auto& popup = Popup<ChestInfoPopup>(root);
  const auto window = Window(root, "CHEST_INFO_TITLE", {1300, 2200});
  popup.Scroll = ScrollList(window, 0).Stretch(40, 110, 40, 50);
  // Stored rather than called, so the chest data and stage are read when the popup runs it, not
  // while the window is laid out.
  popup.Contents = BuildChestPanels;
  popup.CloseButton = CloseCorner(window);
}

}  // namespace glimmora
