/*
 * Builds the stage failed page for the result camera, with a gloomy heading, a buff card, a star
 * card and the buttons. AddCard makes what the two cards have in common and writes the card and
 * its ad button straight into the page manager, then returns the face for the caller to finish.
 * BuildFailedPage creates the page first, because the later steps fill its fields.
 */
#include "scenes/pages/results/FailedPage.h"

#include "rewards/results/FailedPageManager.h"
#include "scenes/MainScene.h"
#include "scenes/pages/results/ResultFrame.h"
#include "scenes/widgets/Celebration.h"
#include "scenes/widgets/Widgets.h"

namespace glimmora {
namespace {

void BuildHeading(Node frame) {
  Glow(frame, 2200, theme::Sky.WithAlpha(0.2f)).At(0, 650);
  // A streak travels between 1100 × 0.5 = 550 and 1500 × 0.9 = 1350 units in its life, so the rain
  // crosses a good part of the frame before it fades.
  Particles(frame, {.Picture = Sprite("effects/streak"),
                    .Palette = {theme::Sky.WithAlpha(0.8f), theme::Muted.WithAlpha(0.5f)},
                    .Rate = 110,
                    .Loop = true,
                    .PlayOnEnable = true,
                    .Area = {2400, 2600},
                    .Lifetime = {0.5f, 0.9f},
                    .Speed = {1100, 1500},
                    .Direction = {260},
                    .Size = {60, 110},
                    .FaceDirection = true,
                    .AlphaOverLife = AnimationCurve::Pulse()})
      .At(0, 700);

  const auto title = Group(frame, "Heading").At(0, 1070);
  title.With<PopIn>()->From = 1.6f;
  TitleRibbon(title, "STAGE_FAILED", "ui/ribbon_red").Size(820, 180).Scale(1.5f);
  DeckCats(frame, Mood::Sad).At(0, 540);
  Label(frame, "FAILED_CHEER").FontSize(theme::ButtonText).Tint(theme::Muted).Size(1300, 100).At(0, 400);
}

// The slot keeps the card's place in the row, while the card is a child that can move by itself.
// Two slots and the gap of 70 take 580 + 70 + 580 = 1230 of the frame's 1440.
Widget<SceneObject> CardSlot(Node row, const std::string& name) { return Group(row, name).Size(580, 812); }

// The parts of a card that the page holds.
struct AdCardParts {
  // These are references, so what AddCard assigns lands in the page's own fields although the
  // struct is passed by value.
  Node& Card;
  Ref<ui::Button>& AdWatchButton;
  Ref<ui::Image>& AdWatchButtonIcon;
};

// Returns the card's face, which has its title and an amount still to be added.
Widget<SceneObject> AddCard(AdCardParts card, Node slot, const std::string& titleKey) {
  card.Card = Group(slot, "Card");
  const auto face = Group(card.Card, "Face");
  Picture(face, "ui/card_front").Scale(1.45f);
  const auto tag = Picture(face, "ui/tag").Size(440, 112).Tint(theme::Accent).At(0, 385);
  Label(tag, titleKey).FontSize(theme::ButtonText).Stretch(24, 4, 24, 4);

  // The mark shares the button's position and is added first, so that the button covers it. Both
  // hang on the card and not on the face.
  TakenMark(card.Card).At(0, -520);
  const auto button = AdButton(card.Card).Size(440, 170).At(0, -520);
  card.AdWatchButton = button;
  // Takes the last image under the button for its icon. This relies on the order in which
  // IconTextButton adds its images, so another image after the icon would be picked up instead.
  card.AdWatchButtonIcon = button.Object().GetAllInChildren<ui::Image>().back();
  return face;
}

Widget<ui::Label> CardAmount(Node face) {
  return Text(face).Named("Amount").FontSize(116).Tint(theme::Gold).Size(450, 140).At(0, -240);
}

// The rays go into the slot before the card does, to lie behind it. The three effects belong to
// the slot, so they do not follow the card when it turns.
void BuildBuffCard(FailedPageManager& page, Node row) {
  const auto slot = CardSlot(row, "BuffCard");
  const auto light = Rays(slot, "lights/pink").Size(1400);
  // BuffCard receives the whole card, while BuffDisplay is just its face, to which the picture and
  // the value are added.
  page.BuffDisplay =
      AddCard({page.BuffCard, page.BuffCardAdWatchButton, page.BuffCardAdWatchButtonIcon}, slot, "BUFF_CARD");
  Picture(page.BuffDisplay, "battle/buff").Size(380).At(0, 60);
  page.BuffValueLabel = CardAmount(page.BuffDisplay);
  page.BuffVFX = {light, StarBurst(slot, 600), Twinkles(slot, {580, 800})};
  page.BuffCardFlipSound = AudioClip("rewards/buff_spin");
  page.BuffSoundClip = AudioClip("rewards/buff");
}

// The slot is stored in the page before AddCard uses it as parent. The star picture doubles as the
// card's centre for the page.
void BuildStarCard(FailedPageManager& page, Node row) {
  page.StarSlot = CardSlot(row, "StarCard");
  const auto face =
      AddCard({page.StarCard, page.StarCardAdWatchButton, page.StarCardAdWatchButtonIcon}, page.StarSlot, "STAR");
  page.StarCardCenter = Picture(face, "currency/star_pile").Size(430).At(0, 60);
  page.RewardAmountLabel = CardAmount(face);
}

}  // namespace

void BuildFailedPage(MainScene& scene) {
  const auto canvas = scene.AddCanvas("FailedPage", scene.ResultCamera);
  auto& page = scene.AddPage<FailedPageManager>("FAILED", ECameraFlag::Result, {canvas, scene.CurrencyBar});
  page.DefeatShortMelody = AudioClip("jingles/defeat");

  const auto frame = ResultFrame(canvas, theme::Night.WithAlpha(0.62f));
  BuildHeading(frame);

  const auto cards = Row(frame, 70).Named("Cards").At(0, -170);
  BuildBuffCard(page, cards);
  BuildStarCard(page, cards);

  const auto row = ResultButtons(page, frame);
  // These follow the home button, which ResultButtons has already put into the row.
  page.PrevStageButton =
      Large(IconTextButton(row, "icons/previous", "PREVIOUS_STAGE", Tone::Info), 520).Named("Previous");
  page.RetryButton = Large(IconTextButton(row, "icons/retry", "RETRY", Tone::Primary), 460).Named("Retry");
}

}  // namespace glimmora
