/*
 * Builds the battle's announcements on one canvas and hands each to the object that will show it:
 * the link and combo banners to the board, the two toasts and the confetti to the battle. Both
 * banners go through BuildBanner, which fills the fields they share and returns the pair of labels
 * that differs. Each text is paired with a glow made by the same function, so the two always have
 * the same content maker, size and alignment. Nothing is played here.
 */
#include "scenes/pages/battle/Announcements.h"

#include "battle/BattleManager.h"
#include "battle/board/PuzzleBoardManager.h"
#include "effects/feedback/Banners.h"
#include "effects/feedback/Toasts.h"
#include "engine/ui/Effects.h"
#include "scenes/widgets/Widgets.h"

namespace glimmora {
namespace {

// Shared by both toasts, so the battle opens and closes with a ribbon in the same place.
constexpr float ToastHeight = 480;

using GlowingText = std::pair<Ref<ui::Label>, Ref<ui::Label>>;

// A text and its glow. `make` adds one label to a parent.
GlowingText Glowing(Node banner, auto make, float fontSize, Vec2 alignment, Vec2 place) {
  const Widget<ui::Label> text = make(banner).FontSize(fontSize).Align(alignment).At(place.x, place.y);
  // A child of the text, so it lies over it and follows it when the text moves.
  const Widget<ui::Label> glow = make(text).FontSize(fontSize).Align(alignment);
  glow->Material = theme::Glowing;
  return {text, glow};
}

// Returns the banner's word, for the banner to keep under its own name.
GlowingText BuildBanner(Banner& banner, const std::string& wordKey, float x, int mostCount) {
  const auto number = [](Node parent) { return Text(parent); };
  // Binds a key and returns a maker. The inner function keeps its own copy of the key, as the
  // parameter ends with the outer call.
  const auto word = [](std::string key) { return [key](Node parent) { return Label(parent, key).As<ui::Label>(); }; };
  const Node root = banner.Object();
  std::tie(banner.Counter, banner.CounterGlow) = Glowing(root, number, 210, side::Center, {-150, 0});
  const GlowingText own = Glowing(root, word(wordKey), 104, side::Left, {0, 38});
  std::tie(banner.ATK, banner.ATKGlow) = Glowing(root, word("BATTLE_ATTACK"), 58, side::Left, {0, -52});
  // It follows its caption.
  std::tie(banner.Weight, banner.WeightGlow) = Glowing(banner.ATK->Object(), number, 68, side::Left, {135, 0});
  // Includes mostCount itself, so that entry n belongs to count n: a mostCount of 28 gives 29
  // entries. Counts from 10 on have two digits and get other distances.
  for (int count = 0; count <= mostCount; ++count) {
    banner.TextSplitDistance.push_back(count < 10 ? Vec2(-70, -62) : Vec2(-15, -7));
  }
  banner.CenterLocalPosition = {x, -90, 0};
  // Further out on the same side: the link banner starts at -684 and settles at -360, the combo
  // banner starts at 608 and settles at 320.
  banner.StartLocalPosition = {1.9f * x, -90, 0};
  return own;
}

Ref<StageNumberToast> BuildStageToast(Node canvas) {
  const auto toast = Group(canvas, "StageToast").At(0, ToastHeight).With<ui::CanvasGroup>().With<StageNumberToast>();
  Picture(toast, "effects/glow").Size(1500).Tint(theme::Accent.WithAlpha(0.7f)).Additive();
  const auto ribbon = Picture(toast, "ui/ribbon").Size(760, 180).Scale(1.6f);
  toast->Text = Text(ribbon).FontSize(100).Stretch(100, 14, 100, 30);
  toast->Text->Gradient = CornerColors::Vertical(Color::White, theme::Gold);
  return toast;
}

Ref<ResultTextToast> BuildClearToast(Node canvas) {
  const auto ribbon =
      TitleRibbon(canvas, "BATTLE_CLEAR", "ui/ribbon_gold").Named("ClearToast").Size(660, 180).At(0, ToastHeight);
  // The rays are the ribbon's child, so they need a negative order to lie behind it.
  Rays(ribbon, "lights/yellow").Size(700).Order(-1);
  ribbon.With<ui::Shine>();
  return ribbon.With<ResultTextToast>();
}

// Sprays 22 degrees to either side of the direction. The callers' 64 and 116 mirror each other
// about straight up, so the left burst covers 42 to 86 and the right one 94 to 138, both leaning
// inwards.
Ref<ParticleSystem> BuildConfetti(Node canvas, float x, float direction) {
  return Particles(canvas, {.Picture = Sprite("effects/confetti"),
                            .Palette = {theme::Gold, theme::Alarm, theme::Sky, theme::Mint, theme::Highlight},
                            .Burst = 60,
                            .Lifetime = {1.3f, 1.9f},
                            .Speed = {1400, 4600},
                            .Direction = {direction - 22, direction + 22},
                            .Gravity = {0, -700},
                            .Drag = 2.6f,
                            .Size = {24, 44},
                            .Angle = {0, 360},
                            .Spin = {-540, 540}})
      .At(x, -250);
}

}  // namespace

void BuildAnnouncements(Node canvas, BattleManager& battle, PuzzleBoardManager& board) {
  const auto link = Group(canvas, "LinkBanner").With<TextEffectLinkAttack>();
  std::tie(link->Link, link->LinkGlow) = BuildBanner(*link, "BATTLE_LINK", -360, 28);
  board.LinkAttackTextEffect = link;
  const auto combo = Group(canvas, "ComboBanner").With<TextEffectCombo>();
  std::tie(combo->Combo, combo->ComboGlow) = BuildBanner(*combo, "BATTLE_COMBO", 320, 12);
  board.ComboTextEffect = combo;

  battle.StageNumberToast = BuildStageToast(canvas);
  battle.Confetti = {BuildConfetti(canvas, -700, 64), BuildConfetti(canvas, 700, 116)};
  battle.ClearTextToast = BuildClearToast(canvas);
}

}  // namespace glimmora
