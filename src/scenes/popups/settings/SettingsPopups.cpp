/*
 * Builds the gear button and the settings and language popups. BuildSettings is the entry point:
 * it puts the gear on a bar and registers three popup builders with the main scene under fixed
 * names, the tutorial's among them. The builders lay out their windows and store sliders and
 * buttons on the popup objects, which are left to react to them.
 */
#include "scenes/popups/settings/SettingsPopups.h"

#include "framework/tween/Tweens.h"
#include "lobby/settings/LanguagePopup.h"
#include "lobby/settings/SettingsButtonController.h"
#include "lobby/settings/SettingsPopup.h"
#include "scenes/MainScene.h"
#include "scenes/popups/settings/Tutorial.h"
#include "scenes/widgets/Widgets.h"

namespace glimmora {
namespace {

void BuildGear(Node bar) {
  const auto button = Tappable(Group(bar, "Settings").Size(170).At(side::Right, -110, 0));
  // The picture is a child of the button, so the tween turns the gear alone and the tappable area
  // stays still.
  const auto gear = Picture(button, "icons/gear").Size(136);
  auto& turn = *gear.With<RotationTween>();
  turn.End = {0, 0, 135};
  turn.Curve = AnimationCurve::EaseInOut();

  auto& controller = *button.With<SettingsButtonController>();
  controller.SettingsButton = button;
  // The rotation and its tweener must sit on the same object; the controller gets the tweener so
  // that it can play the turn.
  controller.RotateTweener = gear.With<ZELKTweener>();
  controller.RotateTweener->tweenDuration = 0.35f;
}

// The name labels the slider's object in the scene, while the key selects the text the player
// reads. Only the slider is returned, since the rest of the row does not change.
Ref<ui::Slider> VolumeRow(Node window, const std::string& name, const std::string& icon, const std::string& key,
                          float y) {
  const auto row = Picture(window, "ui/well").Size(1040, 260).At(0, y);
  Picture(row, icon).Size(150).At(side::Left, 120, 0);
  Label(row, key).FontSize(64).Size(720, 80).Align(side::Left).At(80, 64);
  return SliderBar(row, 700).Named(name).At(80, -42);
}

void AddDebugSwitch(SettingsPopup& popup, Node window) {
  // Anchored to the bottom edge with a negative offset, so the button's middle lies 120 below the
  // window, clear of the other controls.
  const auto button = BlankButton(window, Tone::Plain).Named("DebugSwitch").Size(760, 150).At(side::Bottom, 0, -120);
  // One object is both container and switch, so hiding the container hides the switch and its text
  // as well.
  popup.DebugButtonSwitchContainer = button;
  popup.DebugButtonOnOffSwitch = button;
  popup.DebugOnOffSwitchText = Text(button).Size(680, 90).At(0, ButtonFaceLift);
}

void BuildSettingsPopup(Node root) {
  auto& popup = Popup<SettingsPopup>(root);
  const auto window = Window(root, "SETTINGS_TITLE", {1180, 1020});
  popup.BGMSlider = VolumeRow(window, "Music", "icons/music", "SETTINGS_MUSIC", 240);
  popup.SFXSlider = VolumeRow(window, "Sound", "icons/sound", "SETTINGS_SOUND", -50);
  // Two buttons of 505 at 268 either side of the middle leave 2 * 268 - 505 = 31 between them.
  popup.LanguageButton = IconTextButton(window, "icons/language", "LANGUAGE_TITLE", Tone::Info)
                             .Named("Language")
                             .Size(505, 190)
                             .At(-268, -335);
  popup.TutorialButton = IconTextButton(window, "icons/book", "SETTINGS_TUTORIAL", Tone::Confirm)
                             .Named("Tutorial")
                             .Size(505, 190)
                             .At(268, -335);
  popup.CloseButton = CloseCorner(window);
  AddDebugSwitch(popup, window);
}

// Every pack names a language in that language's own words.
Ref<LanguageChangeButton> LanguageChoice(Node window, ESystemLanguage language, const std::string& key, float y) {
  const auto button = TextButton(window, key, Tone::Plain).Named(ToString(language)).Size(760, 190).At(0, y);
  const auto choice = button.With<LanguageChangeButton>();
  // The button carries its language with it, so a new choice needs just another entry in the
  // popup's list and a free height in the window.
  choice->TargetLanguage = language;
  return choice;
}

void BuildLanguagePopup(Node root) {
  auto& popup = Popup<LanguagePopup>(root);
  const auto window = Window(root, "LANGUAGE_TITLE", {980, 660});
  // The popup holds both frames so that it can mark the selected language by swapping pictures.
  // The buttons themselves start with the plain tone.
  popup.SelectButtonFrame = Sprite("ui/button_primary");
  popup.UnselectedButtonFrame = Sprite("ui/button_plain");
  popup.Buttons = {LanguageChoice(window, ESystemLanguage::English, "LANGUAGE_ENGLISH", 80),
                   LanguageChoice(window, ESystemLanguage::Korean, "LANGUAGE_KOREAN", -150)};
  popup.CloseButton = CloseCorner(window);
}

}  // namespace

void BuildSettings(MainScene& scene, Node bar) {
  BuildGear(bar);
  // The builders are passed as functions and not called here. The names are the keys the popups
  // are registered under, so code that opens one has to use the same spelling.
  scene.AddPopup("SETTINGS", BuildSettingsPopup);
  scene.AddPopup("LANGUAGE", BuildLanguagePopup);
  scene.AddPopup("TUTORIAL", BuildTutorialPopup);
}

}  // namespace glimmora
