/*
 * Builds popup backdrops, popup bodies and titled panels out of the kit's smaller widgets. A popup
 * and its backdrop meet only through a name: `AddBackdrops` registers the builders under the
 * strings that `PreparePopup` writes into a popup. `Window` is a `TitledPanel` placed in a
 * `PopupBody`, so it takes part in the opening tweens that a bare `TitledPanel` lacks.
 */
#include "scenes/widgets/Windows.h"

#include "engine/ui/Effects.h"
#include "framework/tween/Tweens.h"
#include "framework/ui/ZELKPopupBack.h"
#include "framework/ui/ZELKPopupLibrary.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/Pictures.h"
#include "scenes/widgets/Texts.h"

namespace glimmora {
namespace {

constexpr float PopupSeconds = 0.22f;
constexpr float BackdropSeconds = 0.2f;

// Registration and popup both take the name from here, so the two cannot drift apart. A further
// enumerator would fall through to "BLACK".
std::string NameOf(Backdrop backdrop) { return backdrop == Backdrop::Blur ? "BLUR" : "BLACK"; }

template <class Back, class Cover>
Back& BuildBackdrop(Node root) {
  root->Add<Cover>();
  Back& back = root->Add<Back>();
  back.tweenDuration = BackdropSeconds;
  TapArea(root).Named("Backdrop");
  return back;
}

void BuildBlurBackdrop(Node root) {
  BuildBackdrop<PopupBlurBack, ui::BlurImage>(root).BlurredColor = theme::Night.WithAlpha(0.62f);
}

void BuildBlackBackdrop(Node root) {
  auto& back = BuildBackdrop<PopupBlackBack, ui::Image>(root);
  back.Transparent = Color::Hex(0x0a0620, 0);
  // Derived from `Transparent`, so the two colours differ in alpha alone.
  back.Fill = back.Transparent.WithAlpha(0.86f);
}

}  // namespace

void AddBackdrops(ZELKPopupLibrary& library) {
  library.PopupBacks = {{NameOf(Backdrop::Blur), BuildBlurBackdrop}, {NameOf(Backdrop::Black), BuildBlackBackdrop}};
}

void PreparePopup(ZELKPopupBase& popup, Backdrop backdrop) {
  popup.OverlayName = NameOf(backdrop);
  Widget(popup).Stretch().With<ZELKTweener>()->tweenDuration = PopupSeconds;
}

Widget<SceneObject> PopupBody(Node root) {
  const auto body = Group(root, "Body").Stretch();
  // Both tweens are components of the root but act on the body, so what is put beside the body
  // neither grows nor fades with them.
  auto& scale = root->Add<ScaleTween>();
  scale.Target = body;
  scale.Start = Vec3(0.82f);
  scale.Curve = AnimationCurve::Overshoot();

  auto& fade = root->Add<UIGroupAlphaTween>();
  fade.Group = body.With<ui::CanvasGroup>();
  fade.Start = 0;
  fade.End = 1;
  fade.Curve = AnimationCurve::EaseOut();
  return body;
}

Widget<ui::Image> Window(Node root, const std::string& titleKey, Vec2 size) {
  return TitledPanel(PopupBody(root), titleKey, size);
}

Widget<ui::Image> TitledPanel(Node parent, const std::string& titleKey, Vec2 size) {
  const auto panel = Picture(parent, "ui/window").Named("Window").Size(size.x, size.y).BlockInput();
  // The ribbon is 260 narrower than the panel up to its cap: a width of 1000 gives 740, and from
  // 1120 on it stays 860. The panel must be wider than 260.
  TitleRibbon(panel, titleKey).Size(std::min(size.x - 260, 860.0f), 180).At(side::Top, 0, -10).BlockInput();
  return panel;
}

Widget<ui::Image> TitleRibbon(Node parent, const std::string& key, const std::string& sprite) {
  const auto ribbon = Picture(parent, sprite).Named("Title");
  Label(ribbon, key).FontSize(theme::TitleText).Stretch(100, 20, 100, 36);
  return ribbon;
}

Widget<ui::Button> CloseCorner(Node window) {
  return IconButton(window, "icons/close", Tone::Danger).Named("Close").Size(130).At(side::TopRight, -40, -30);
}

Widget<ui::Image> NewBadge(Node parent) {
  const auto badge = Picture(parent, "ui/badge_wide").Named("New");
  Label(badge, "NEW").FontSize(theme::SmallText).Stretch(16, 0, 16, 0);
  return badge;
}

}  // namespace glimmora
