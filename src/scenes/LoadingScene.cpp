/*
 * Sets up the loading scene and the work done behind it. The scene gets its language packs and
 * fonts first, then the clock, the animated screen and the LoadingManager with its list of
 * contents. ArtPreloader stands apart from these: it is called again and again, and remembers
 * between calls how far through the art it has come.
 */
#include "scenes/LoadingScene.h"

#include "engine/services/Assets.h"
#include "engine/ui/Canvas.h"
#include "framework/localization/ZELKLocalizationManager.h"
#include "framework/time/ZELKTimeManager.h"
#include "game/flow/LoadingAnimations.h"
#include "game/flow/LoadingManager.h"
#include "scenes/widgets/Sky.h"
#include "scenes/widgets/Widgets.h"

namespace glimmora {
namespace {

void BuildLocalization(Node root) {
  const std::vector looks{theme::Plain, theme::Outlined, theme::Glowing};
  auto& manager = Group(root, "Localization")->Add<ZELKLocalizationManager>();
  manager.LanguagePacks = {{ESystemLanguage::English, "text/english.json"},
                           {ESystemLanguage::Korean, "text/korean.json"}};
  manager.FontData = {ESystemLanguage::Korean,
                      {{ESystemLanguage::English, theme::Font, looks}, {ESystemLanguage::Korean, theme::Font, looks}}};
}

void BuildScreen(Node root) {
  const auto canvas = Group(root, "LoadingScreen");
  canvas.With<ui::CanvasScaler>().With<ui::Canvas>()->Camera = Group(root, "Camera").With<Camera>();
  NightSky(canvas);
  Label(canvas, "GAME_TITLE").FontSize(230).At(0, 640).As<ui::Label>()->Gradient =
      CornerColors::Vertical(theme::Highlight, theme::Amber);

  Picture(canvas, "effects/glow").Size(1300).Tint(theme::Accent.WithAlpha(0.55f)).Additive();
  const auto cat = Picture(canvas, "loading/cat_0").Size(640);
  auto& animation = *cat.With<LoadingCatAnimation>();
  animation.LoadingCat = cat;
  // Appending the character gives loading/cat_0 to loading/cat_3; the first is also what the
  // picture shows from the start.
  for (char frame : {'0', '1', '2', '3'}) animation.Cat.emplace_back(std::string("loading/cat_") + frame);

  Picture(canvas, "loading/spinner").At(0, -620).With<LoadingSpinnerAnimation>();
  Label(canvas, "LOADING").FontSize(theme::ButtonText).Tint(theme::Muted).At(0, -800);
}

// The largest picture of the first page, and those that first appear many at once in the middle of a battle.
bool IsWantedEarly(std::string_view sprite) {
  return sprite == "places/planet" || sprite.starts_with("effects/") || sprite.starts_with("skills/") ||
         sprite.ends_with("soldier_fill");
}

}  // namespace

void BuildLoadingScene(Node root, const GameOptions& options) {
  BuildLocalization(root);

  auto& clock = Group(root, "Clock")->Add<ZELKTimeManager>();
  clock.Url = options.TimeUrl;
  clock.UseLocalTimeOnFailed = true;

  BuildScreen(root);
  Group(root, "LoadingManager")->Add<LoadingManager>().LoadingContents = {{"SCENE", 1}, {"MINTIME", 1}, {"TIME", 1}};
}

// Goes on from `done` and handles at most 64 names a call. With 150 names it returns 64 / 150,
// about 0.43, then 128 / 150, about 0.85, then 1.
float ArtPreloader::operator()() {
  constexpr size_t PerFrame = 64;
  if (names.empty()) names = Assets::Get().List("art", ".svg");
  for (const size_t end = std::min(done + PerFrame, names.size()); done < end; ++done) {
    // Made for every name, wanted early or not, so it must stay outside the condition for all
    // pictures to be checked.
    const Sprite sprite(names[done]);
    if (IsWantedEarly(names[done])) Pictures::Get().Picture(sprite, Screen::Scale(), ESpriteVariant::Colored);
  }
  // Comparing the counts gives exactly 1 at the end, and also for an empty list, which would
  // otherwise divide 0 by 0.
  return done == names.size() ? 1 : static_cast<float>(done) / static_cast<float>(names.size());
}

}  // namespace glimmora
