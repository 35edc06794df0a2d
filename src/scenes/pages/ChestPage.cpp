/*
 * Builds the chest page as three stages on one canvas: the closed chest, the reveal of single
 * gifts, and the summary of all. Only the first is visible at the start. The builders make the
 * pictures and texts and store them in GachaPageManager, which thus holds all that it has to fill
 * or switch later. Two small components adapt the page when they are enabled, one to the kind of
 * chest and one to the number of gifts. The flash must exist before the reveal card, which takes
 * it from the page.
 */
#include "scenes/pages/ChestPage.h"

#include "framework/screen/ScreenAdjusters.h"
#include "game/common/BlackBoard.h"
#include "game/data/DataManager.h"
#include "rewards/chests/GachaPageManager.h"
#include "scenes/MainScene.h"
#include "scenes/widgets/Celebration.h"
#include "scenes/widgets/Widgets.h"

namespace glimmora {
namespace {

// With SlotsPerRow this fixes how many summary slots exist, as they are all made in advance.
constexpr int SummaryRows = 3;

// Shows the chest of the present opening with its lid up.
class OpenChestPicture : public Component {
  // Runs at each enabling, since the chest to open can differ from one time to the next.
  void OnEnable() override {
    // The name comes from the chest's data, not from the picture itself, which would gain another
    // "_open" every time. So chests/normal gives chests/normal_open, and each kind of chest needs
    // such a picture.
    const Sprite closed = DataManager::Chest().Get(BlackBoard::ChestToOpen).Sprite;
    Object().Get<ui::Image>()->Sprite = Sprite(closed.Name() + "_open");
  }
};

// Lets a few gifts fill the page as well as many do.
class SummaryZoom : public Component {
 public:
  Ref<GachaPageManager> Page;
  Node Chest;

 private:
  // Up to 3 gifts are enlarged to 1.3 and shown with the chest, 4 to 6 are enlarged without it,
  // and from 7 on the size is 1. The count is read only here, so the page must have its gifts
  // before the summary is shown.
  void OnEnable() override {
    const size_t gifts = Page->Gifts().size();
    Object().LocalScale = Vec3(gifts <= 6 ? 1.3f : 1);
    Chest->SetActive(gifts <= 3);
  }
};

// Used by both the reveals and the summary. The sprite named here lasts until OpenChestPicture is
// enabled and replaces it.
Widget<SceneObject> OpenedChest(Node parent) {
  const auto chest = Group(parent, "OpenChest");
  Glow(chest, 900, theme::Amber.WithAlpha(0.5f));
  Picture(chest, "chests/normal_open").Size(460).With<OpenChestPicture>();
  Twinkles(chest, {480, 300}).At(0, 100);
  return chest;
}

Widget<ZELKLocalizer> Hint(Node parent, const std::string& key) {
  const auto hint = Label(parent, key).Size(1200, 120).Tint(theme::Highlight);
  Beckon(hint);
  return hint;
}

// Serves the big card and the small slots alike. The view gets the tag and its text twice, in
// different roles: the tag as a whole and its frame, the localized name and the label that draws
// it.
void AddTierTag(GiftView& view, Widget<ui::Image> tag, float fontSize) {
  const auto name = Label(tag).FontSize(fontSize).Stretch(18, 2, 18, 2);
  view.TierTag = tag;
  view.TierTagFrame = tag;
  view.TierName = name;
  view.TierNameLabel = name.As<ui::Label>();
}

void BuildClosedChest(GachaPageManager& page, Node stage) {
  page.YellowLight = Sprite("lights/yellow");
  page.BlueLight = Sprite("lights/blue");
  page.PinkLight = Sprite("lights/pink");
  page.ChestBack = Rays(stage, "lights/yellow").Size(1900);

  const auto seat = Group(stage, "Seat");
  seat.With<PopIn>();
  Picture(seat, "places/shadow").Scale(3.4f).At(0, -370);
  // The pivot is near the chest's foot, so scaling keeps it standing on the shadow and lets it
  // grow upwards.
  const auto chest = Picture(seat, "chests/normal").Named("Chest").Pivot({0.5f, 0.1f}).Scale(2.3f).At(0, -360);
  page.Chest = chest;
  page.ChestAsButton = Tappable(chest);
  Twinkles(stage, {1100, 1000});

  const auto title = TitleRibbon(stage, "CHEST_NORMAL", "ui/ribbon_gold").Size(860, 180).Scale(1.35f).At(0, 860);
  // The localizer sits inside the ribbon. The page keeps it so that the title can change from the
  // normal chest's name.
  page.ChestName = title.Object().GetAllInChildren<ZELKLocalizer>().front();
  Hint(stage, "TAP_TO_OPEN").FontSize(100).At(0, -800);
}

void BuildRevealCard(GachaPageManager& page, Node stage) {
  const auto card = Group(stage, "Reveal").At(0, 330).With<GachaResult>();
  page.GachaResult = card;
  card->VeilSound = AudioClip("rewards/reveal");
  card->LegendVeilSound = AudioClip("rewards/legend_spin");
  // Taken over now, so page.Flash must already be set.
  card->Flash = page.Flash;
  // Derives the silhouette by name: cats/fire_normal becomes cats/fire_normal_plain. Portraits
  // revealed this way need such a picture beside them.
  card->SilhouetteOf = [](Sprite portrait) { return Sprite(portrait.Name() + "_plain"); };

  Rays(card, "lights/white").Size(1700).Tint(theme::Muted.WithAlpha(0.45f));
  card->BackLight = Rays(Group(card, "Light").Scale(2.2f), "lights/normal");
  const auto burst = StarBurst(card, 900);
  // Held back from playing when enabled, because the burst belongs to the end of the reveal, where
  // OnShowEnd starts it.
  burst->Settings.PlayOnEnable = false;
  card->OnShowEnd.Add(burst.Get(), &ParticleSystem::Play);

  const auto gift = Group(card, "Picture").With<PopIn>();
  gift->From = 0.85f;
  // Plays the pop again once the gift is shown, from 0.85 of its size.
  card->OnShowEnd.Add(gift.Get(), &PopIn::Play);
  // Cat, equipment and currency lie at the same spot under one parent, so the pop moves whichever
  // is shown.
  card->Cat = Picture(gift, "cats/fire_normal").Size(860);
  card->Equipment = Picture(gift, "equipment/dice").Size(660);
  card->Currency = Picture(gift, "currency/star_pile").Scale(2.7f);
  card->LegendCatGlow = Glow(card, 1700, Color::White);
  Twinkles(card, {1100, 1000});

  card->New = NewBadge(card).Scale(1.9f).Turn(-12).At(420, 400);
  AddTierTag(*card, Picture(card, "ui/tag").Size(400, 120).At(0, 580), 76);
  card->RewardName = Label(card).Named("Name").FontSize(120).Size(1300, 160).At(0, -550);
  card->Counter = Text(card).Named("Count").FontSize(190).Tint(theme::Gold).Size(1200, 220).At(0, -740);

  OpenedChest(stage).At(0, -860);
  // Below the count, so that it is hidden with it while a legend cannot be skipped.
  Hint(card->Counter->Object(), "TAP_TO_CONTINUE").FontSize(theme::ButtonText).At(0, -810);
}

// A smaller version of the reveal card, with the same parts but no veil, flash or burst. The
// sprites given here are only what it begins with.
Ref<GachaResultMiniSlot> SummarySlot(Node row) {
  const auto slot = Picture(row, "ui/card").Named("Slot").Size(324, 490).With<GachaResultMiniSlot>();
  slot.With<PopIn>();
  const auto gift = Group(slot, "Picture").At(0, 62);
  Glow(gift, 340, theme::Muted.WithAlpha(0.4f));
  slot->Back = Rays(gift, "lights/normal").Scale(0.85f);
  slot->Cat = Picture(gift, "cats/fire_normal").Size(264);
  slot->Equipment = Picture(gift, "equipment/dice").Size(220);
  slot->Currency = Picture(gift, "currency/star_pile").Scale(0.92f);
  slot->NameLabel = Label(slot).Named("Name").FontSize(theme::SmallText).Size(280, 60).At(0, -108);
  slot->Counter = Text(slot).Named("Count").FontSize(80).Tint(theme::Gold).Size(290, 96).At(0, -180);
  AddTierTag(*slot, Picture(slot, "ui/tag").Size(200, 66).At(side::Top, 0, -8), theme::SmallText);
  slot->New = NewBadge(slot).Scale(0.92f).Turn(-14).At(100, 150);
  return slot;
}

void BuildSummary(GachaPageManager& page, Node stage) {
  Rays(stage, "lights/yellow").Size(2500).Tint(theme::Gold.WithAlpha(0.7f)).Additive();
  Confetti(stage);
  const auto ribbon = Group(stage, "Ribbon").At(0, 960);
  TitleRibbon(ribbon, "CHEST_REWARDS", "ui/ribbon_gold").Size(860, 180).Scale(1.35f);
  ribbon.With<PopIn>();
  page.Ribbon = ribbon;

  const auto column = Column(stage, 50).At(0, -90).With<SummaryZoom>();
  // The stage is still hidden here, so SummaryZoom is not enabled before Page and Chest are set.
  column->Page = page;
  column->Chest = OpenedChest(column).Size(520);
  for (int i = 0; i < SummaryRows; ++i) {
    // Holds up to four slots: 4 * 324 + 3 * 22 = 1362 of the 1400. Three rows with two gaps of 50
    // are 1570 high.
    const auto row = Row(column, 22).Size(1400, 490);
    page.FinalRows.push_back(row);
    // Slots are stored row by row, so slot i belongs to row i / SlotsPerRow. Code that fills them
    // can rely on this order.
    for (int slot = 0; slot < GachaPageManager::SlotsPerRow; ++slot)
      page.GachaResultMiniSlots.push_back(SummarySlot(row));
  }

  const auto confirm = Large(TextButton(stage, "OK", Tone::Primary), 620).Named("Confirm").At(0, -1120);
  confirm.With<PopIn>();
  page.ConfirmButton = confirm;
}

}  // namespace

void BuildChestPage(MainScene& scene) {
  const auto canvas = scene.AddCanvas("ChestPage", scene.GachaCamera);
  // The currency bar is a view of other pages too, so it is passed in and not built here.
  auto& page = scene.AddPage<GachaPageManager>("GACHA", ECameraFlag::Gacha, {canvas, scene.CurrencyBar});
  page.BoxOpenSound = AudioClip("rewards/chest_open");

  Group(canvas, "Shade").With<ui::Image>().Tint(theme::Night.WithAlpha(0.5f)).With<ResultBGResizer>();
  page.Gift = Group(canvas, "Closed").Stretch();
  page.Gacha = Group(canvas, "Reveals").Stretch().Hidden();
  page.Result = Group(canvas, "Summary").Stretch().Hidden();
  // Covers the whole canvas and comes after the three stages, so that a tap need not hit the chest
  // or the card.
  page.AnywhereButton = TapArea(Group(canvas, "Anywhere").Stretch());
  // Added after the stages and the tap area, so that the white lies over them.
  const auto light = Fill(canvas, Color::White).Named("Flash");
  page.Flash = light.With<GachaFlash>();
  page.Flash->Light = light;

  // The stages are filled only now, when the page has its flash and the manager exists to take
  // their parts.
  BuildClosedChest(page, page.Gift);
  BuildRevealCard(page, page.Gacha);
  BuildSummary(page, page.Result);
}

}  // namespace glimmora
