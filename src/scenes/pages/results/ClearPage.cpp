/*
 * Builds the stage clear page for the result camera and hands its parts to the page manager.
 * BuildClearPage makes the frame and heading first, then the key bar, three reward cards, a large
 * chest card and the buttons. The helpers write into the same manager and read back what earlier
 * steps stored there, so the order counts: the key bar comes before the key holders that point at
 * it, and a card layout before the cards inside it.
 */
#include "scenes/pages/results/ClearPage.h"

#include "framework/tween/Tweens.h"
#include "rewards/results/ClearPageManager.h"
#include "scenes/MainScene.h"
#include "scenes/pages/results/ResultFrame.h"
#include "scenes/widgets/Celebration.h"
#include "scenes/widgets/Widgets.h"

namespace glimmora {
namespace {

void BuildHeading(Node frame) {
  Rays(frame, "lights/yellow").Size(2300).Tint(theme::Gold.WithAlpha(0.75f)).Additive().At(0, 800);
  Confetti(frame);
  // The heading is a group of its own, so that the pop-in moves the twinkles and the ribbon
  // together.
  const auto title = Group(frame, "Heading").At(0, 1070);
  title.With<PopIn>()->Duration = 0.4f;
  Twinkles(title, {1400, 460});
  TitleRibbon(title, "STAGE_CLEAR", "ui/ribbon_gold").Size(820, 180).Scale(1.5f);
  DeckCats(frame, Mood::Cheering).At(0, 540);
}

Ref<RoyalChestKeyProgressDisplay> KeyBar(Node frame) {
  const auto display =
      Picture(frame, "ui/panel").Named("KeyBar").Size(1300, 250).At(0, -690).With<RoyalChestKeyProgressDisplay>();
  display->KeySoundClip = AudioClip("rewards/key");
  Label(display, "CHEST_ROYAL").Tint(theme::Highlight).Size(760, 70).At(-40, 66);

  const Bar bar = ProgressBar(display, {760, 92}, theme::Highlight);
  bar.Back.At(-40, -34);
  // Two fills share one back: PreFill is the bar's own, and the amber Fill is created after it on
  // the same back.
  display->PreFill = bar.Fill;
  display->Fill = BarFill(bar.Back, theme::Amber);
  // The pivot at 0.8 puts 96 × 0.8 = 76.8 of the key's width left of the point it stands on, and
  // 19.2 right of it.
  display->KeyRect = Picture(bar.Back, "currency/key").Named("Marker").Size(96).Pivot({0.8f, 0.5f});
  display->Counter = Text(display).Named("Keys").FontSize(theme::TitleText).Size(190, 90).At(-535, -64);
  display->CenterOfKey = Picture(display, "currency/key").Size(150).At(-535, 48);

  const auto chest = Group(display, "RoyalChest").At(500, 10);
  display->Light = Picture(chest, "lights/pink").Size(900).Additive();
  display->ChestBackLight = Twinkles(chest, {460, 460});
  StarBurst(display->ChestBackLight->Object(), 460);
  Picture(chest, "chests/royal").Size(310).At(0, 20);
  return display;
}

// Reads page.RoyalChestDisplay at once, so the key bar must already be stored there. The key
// picture has order 1 to lie over its seat. KeyCount keeps its default here, and a caller with
// another number of keys sets it afterwards.
Widget<RoyalKeyHolder> KeyHolder(ClearPageManager& page, Node parent, const std::string& keys, float seatWidth) {
  const auto holder = Group(parent, "KeyHolder").With<RoyalKeyHolder>();
  holder->Display = page.RoyalChestDisplay;
  holder->JumpHeight = {0, 2.2f, 0};
  holder->Holder = Picture(holder, "ui/counter").Size(seatWidth, 104);
  holder->FlyingKey = Picture(holder, keys).Named("Key").Order(1).With<FlyingRoyalKey>();
  return holder;
}

// The four gift pictures are stacked on one spot, and the viewer holds each of them separately so
// that it can tell them apart by kind of reward.
void BuildCardFront(RewardCardViewer& card) {
  const auto front = Picture(card.Card, "ui/card_front").Named("Front");
  const auto gift = Group(front, "Picture").At(0, 45);
  card.Front = front;
  card.Star = Picture(gift, "currency/star_pile").Size(300);
  card.Ruby = Picture(gift, "currency/ruby_pile").Size(300);
  card.Cat = Picture(gift, "cats/fire_normal").Size(320);
  card.Equipment = Picture(gift, "equipment/dice").Size(270);
  card.Amount = Text(front).Named("Amount").FontSize(104).Tint(theme::Gold).Size(340, 120).At(0, -180);
  // The mark inherits the 1.08 scale of the faces, so -375 × 1.08 = -405 puts it level with the ad
  // button, which hangs on the unscaled card.
  TakenMark(front).At(0, -375);
  card.New = NewBadge(front).Turn(-14).At(135, 205);
}

// Index runs from 0 to 2. The card and its key holder are appended in the same call, so equal
// positions in Cards and SingleKeyHolders belong together.
void AddRewardCard(ClearPageManager& page, int index) {
  const auto card = Group(page.ThreeCardLayout, "Card" + std::to_string(index))
                        .At(455.0f * static_cast<float>(index - 1), 0)
                        .With<RewardCardViewer>();
  card->Index = index;
  card->FlipSoundClip = AudioClip("rewards/card_flip");
  card->CardCenter = card;
  // Later cards take longer to pop in: 0.3, 0.42 and 0.54.
  card.With<PopIn>()->Duration = 0.3f + 0.12f * static_cast<float>(index);

  const auto light = Rays(card, "lights/yellow").Size(950).Order(-1);
  card->Card = Group(card, "Faces").Size(400, 560).Scale(1.08f);
  card->CardAsButton = Tappable(card->Card);
  card->Back = Picture(card->Card, "ui/card_back").Named("Back");
  BuildCardFront(*card);
  card->VFX = {light, StarBurst(card, 420), Twinkles(card, {420, 560})};
  card->AdButton = AdButton(card).At(0, -405);

  const auto holder = KeyHolder(page, card, "currency/key", 170).At(0, 300);
  card->Key = holder->FlyingKey->Object();
  page.SingleKeyHolders.push_back(holder);
  page.Cards.push_back(card);
}

// Needs page.LargeCardLayout. The rays have order -1 and the card order 1, which keeps the light
// behind the chest.
void BuildChestCard(ClearPageManager& page) {
  Rays(page.LargeCardLayout, "lights/pink").Size(1500).Order(-1);
  page.ChestCard = Group(page.LargeCardLayout, "ChestCard").Order(1);
  Picture(page.ChestCard, "ui/card_front").Scale(1.55f);
  page.ChestPicture = Picture(page.ChestCard, "chests/gold").Size(540).At(0, 30);
  Twinkles(page.ChestCard, {620, 800});

  const auto holder = KeyHolder(page, page.LargeCardLayout, "currency/key_triple", 280).At(0, 425).Order(1);
  // Matches the triple key picture, in place of the holder's default count.
  holder->KeyCount = 3;
  page.TripleKeyHolder = holder;
}

// The row fits the 1440 wide frame with Home, Retry and Next, 200 + 460 + 640 = 1300, but Boss
// beside them would make it 1760.
void BuildButtons(ClearPageManager& page, Node frame) {
  const auto row = ResultButtons(page, frame);
  page.RetryButton = Large(IconTextButton(row, "icons/retry", "RETRY", Tone::Info), 460).Named("Retry");
  page.NextButton = Large(IconTextButton(row, "icons/next", "NEXT_STAGE", Tone::Primary), 640).Named("Next");
  page.BossButton = Large(IconTextButton(row, "icons/boss", "BOSS_STAGE", Tone::Primary), 460).Named("Boss");

  const auto slide = row.With<UIPositionTween>();
  // Taken from where ResultButtons put the row, 240 below the bottom edge, so the slide up to 360
  // covers 600. Moving the row there changes the start here too.
  slide->Start = row.Object().AnchoredPosition;
  slide->End = {0, 360};
  slide->Curve = AnimationCurve::Overshoot();
  page.ButtonTweener = row.With<ZELKTweener>();
  page.ButtonTweener->tweenDuration = 0.4f;

  // Until the row comes, its place holds what the player is to do first.
  page.PickPrompt =
      Label(frame, "PICK_A_CARD").FontSize(110).Tint(theme::Highlight).Size(1200, 150).At(side::Bottom, 0, 380);
  Beckon(page.PickPrompt);
  // Stands at the height where the button row ends its slide, so the two should not show at the
  // same time.
  page.BossClearConfirmButton =
      Large(TextButton(frame, "OPEN_CHEST", Tone::Primary), 680).Named("OpenChest").At(side::Bottom, 0, 360);
  Beckon(page.BossClearConfirmButton->Object());
}

}  // namespace

void BuildClearPage(MainScene& scene) {
  const auto canvas = scene.AddCanvas("ClearPage", scene.ResultCamera);
  auto& page = scene.AddPage<ClearPageManager>("CLEAR", ECameraFlag::Result, {canvas, scene.CurrencyBar});
  page.VictoryShortMelody = AudioClip("jingles/victory");

  const auto frame = ResultFrame(canvas, theme::Accent.WithAlpha(0.12f));
  BuildHeading(frame);
  // Stretched over the frame, so that positions measured from the bottom in BuildButtons still
  // refer to the frame's own edge.
  const auto rewards = Group(frame, "Rewards").Stretch().Order(1);
  // Has to be stored before any key holder is built, since KeyHolder copies it from the page.
  page.RoyalChestDisplay = KeyBar(rewards);

  page.ThreeCardLayout = Group(rewards, "ThreeCards").At(0, 70);
  for (int index = 0; index < 3; ++index) AddRewardCard(page, index);
  page.LargeCardLayout = Group(rewards, "LargeCard").At(0, -40);
  BuildChestCard(page);
  BuildButtons(page, rewards);
}

}  // namespace glimmora
