/*
 * Builds the celebration shown when a cat or a piece of equipment gains a level. Celebration sets
 * up the parts both share: lights, particles, title, name, level and confirm button. It returns
 * the tweener of an empty pedestal, which the builders store under their popup's own field and use
 * as the parent of the item's picture. The pedestal and the confirm button carry scale tweens,
 * which the code here prepares but does not start.
 */
#include "scenes/popups/deck/LevelUpPopups.h"

#include "framework/tween/Loops.h"
#include "framework/tween/Tweens.h"
#include "lobby/popups/LevelUpPopup.h"
#include "scenes/pages/deck/Cards.h"
#include "scenes/widgets/Widgets.h"

namespace glimmora {

namespace {

// Moves the whole stage up, so lights, pedestal, badge and sparkles shift together.
constexpr float PortraitY = 200;

void AddLight(Node stage) {
  Picture(stage, "effects/glow").Size(5200).Tint(theme::Night);
  Picture(stage, "effects/glow").Size(1900).Tint(theme::Accent.WithAlpha(0.8f)).Additive();
  // Rays come with a rotater already, so it is fetched rather than added. The pink rays get a
  // speed of their own, while the yellow ones keep the default and so turn differently.
  Rays(stage, "lights/pink").Size(1300).Turn(15).As<UIAutoRotater>()->RotationSpeed = -14;
  Rays(stage, "lights/yellow").Size(1500);
  // A single ring that grows to 1700 and fades from full to nothing during its 0.7 of life, as a
  // shock wave.
  Particles(stage, {.Picture = Sprite("effects/ring"),
                    .Additive = true,
                    .Palette = {theme::Highlight},
                    .Burst = 1,
                    .PlayOnEnable = true,
                    .Lifetime = {0.7f},
                    .Size = {1700},
                    .SizeOverLife = AnimationCurve::EaseOut(),
                    .AlphaOverLife = {{0, 1}, {1, 0}}});
  // One burst of 90 pieces with no rate or loop set. High starting speeds with strong drag throw
  // them out quickly, and gravity then pulls them down.
  Particles(stage, {.Picture = Sprite("effects/confetti"),
                    .Palette = {theme::Gold, theme::Mint, theme::Sky, theme::Alarm, theme::Muted},
                    .Burst = 90,
                    .PlayOnEnable = true,
                    .Radius = 120,
                    .Lifetime = {1.8f, 3},
                    .Speed = {700, 2600},
                    .Gravity = {0, -800},
                    .Drag = 2.4f,
                    .Size = {26, 46},
                    .Angle = {0, 360},
                    .Spin = {-420, 420}});
}

// Unlike the confetti, this loops and keeps emitting after its first 8 sparks, so the stage stays
// lively while the popup is open.
void AddSparkles(Node stage) {
  Particles(stage, {.Picture = Sprite("effects/spark"),
                    .Additive = true,
                    .Palette = {theme::Highlight, theme::Gold},
                    .Burst = 8,
                    .Rate = 14,
                    .Loop = true,
                    .PlayOnEnable = true,
                    .Area = {200, 200},
                    .Radius = 400,
                    .Lifetime = {0.8f, 1.5f},
                    .Speed = {30, 170},
                    .Size = {50, 130},
                    .Spin = {-60, 60},
                    .SizeOverLife = AnimationCurve::Pulse()});
}

Widget<ZELKTweener> PopsUp(Widget<SceneObject> object, float seconds) {
  // Grows from nothing past full size, dips slightly and settles at 1. With 0.6 seconds the peak
  // of 1.2 comes at 0.3 and the dip to 0.95 at about 0.47. The curve ends at 1, so an object that
  // needs another final size must get it from its own size or from a child's scale.
  object.With<ScaleTween>()->Curve = {{0, 0, 0, 3.5f}, {0.5f, 1.2f}, {0.78f, 0.95f}, {1, 1}};
  const auto tweener = object.With<ZELKTweener>();
  tweener->tweenDuration = seconds;
  return tweener;
}

// Returns the tweener of the pedestal, on which the picture goes.
Widget<ZELKTweener> Celebration(LevelUpPopup& popup) {
  // Turns off closing by a tap on the overlay and the usual opening sound; the popup gets its own
  // level-up clip instead.
  popup.ClickOverlayIsClose = popup.DefaultPopupInAudio = false;
  popup.LevelUpAudioClip = AudioClip("ui/level_up");

  const auto body = PopupBody(popup.Object());
  const auto stage = Group(body, "Stage").At(0, PortraitY);
  AddLight(stage);
  const auto pedestal = PopsUp(Group(stage, "Pedestal"), 0.6f);
  // The badge is a child of the stage, not of the pedestal, so the pedestal's growth does not
  // affect it.
  popup.New = NewBadge(stage).At(300, 300).Scale(1.4f);
  AddSparkles(stage);

  TitleRibbon(body, "LEVEL_UP_TITLE", "ui/ribbon_gold").Size(800, 180).Scale(1.4f).At(0, 880);
  popup.NameTag = Label(body).Named("Name").FontSize(96).Size(1200, 130).At(0, -340);
  const auto level = Text(body).Named("Level").FontSize(190).Size(1000, 240).At(0, -520).Tint(theme::Gold);
  // The loop scales the text about its own size, up to 1.06, and is separate from the tweens made
  // by PopsUp.
  level.With<UILoopScaler>()->LoopScale = Vec3(1.06f);
  popup.Level = level;

  const auto confirm = TextButton(body, "OK", Tone::Primary).Named("Confirm").Size(560, 190).At(0, -850);
  popup.ConfirmButton = confirm;
  popup.ButtonTweener = PopsUp(confirm.Object(), 0.3f);
  return pedestal;
}

}  // namespace

void BuildCatLevelUpPopup(Node root) {
  auto& popup = Popup<CatLevelUpPopup>(root);
  const auto pedestal = Celebration(popup);
  popup.CatTweener = pedestal;
  // The fire cat is a starting picture; the popup keeps the reference so it can show the cat that
  // levelled up.
  popup.Cat = Picture(pedestal, "cats/fire_normal").Size(760);
}

void BuildEquipmentLevelUpPopup(Node root) {
  auto& popup = Popup<EquipmentLevelUpPopup>(root);
  const auto pedestal = Celebration(popup);
  popup.EquipmentTweener = pedestal;
  const Card card = BlankCard(pedestal, CardKind::Equipment, 280);
  // The enlargement goes on the card, as the pedestal's own scale belongs to its tween. The size
  // of 280 becomes 588.
  popup.EquipmentBack = card.Back.Scale(2.1f);
  popup.Equipment = card.Portrait;
}

}  // namespace glimmora
