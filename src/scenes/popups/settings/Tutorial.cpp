/*
 * Builds the tutorial popup: a column of six illustrated lessons over a closing line and a confirm
 * button. Lesson makes one card and returns its text, so a caller can fill in numbers. The popup
 * also receives two heights and the window, which lets it resize the window later.
 */
#include "scenes/popups/settings/Tutorial.h"

#include "game/data/DataManager.h"
#include "lobby/settings/TutorialPopup.h"
#include "scenes/widgets/Widgets.h"

namespace glimmora {
namespace {

// Six lessons with five gaps of 14 take 6 * 326 + 70 = 2026. Starting 116 below the top, they end
// at 2142, which leaves room for the line and button below.
constexpr float WindowWidth = 1360, LessonHeight = 326;

// Returns the lesson's text.
Ref<ZELKLocalizer> Lesson(Node column, const std::string& picture, const std::string& key) {
  const auto card = Picture(column, "ui/well").Size(WindowWidth - 100, LessonHeight);
  Picture(card, "tutorial/" + picture).Pivot(side::Left).At(side::Left, 13, 0);
  // The bottom inset of 224 leaves the title 76 units, from 26 to 102; the text starts at 110.
  Label(card, key + "_TITLE").FontSize(60).Tint(theme::Gold).Align(side::Left).Stretch(478, 26, 24, LessonHeight - 102);
  return Label(card, key).FontSize(46).Wrap().Align(side::TopLeft).Stretch(478, 110, 24, 8);
}

}  // namespace

void BuildTutorialPopup(Node root) {
  auto& popup = Popup<TutorialPopup>(root);
  popup.ShrinkedHeight = 2410;
  popup.ExpandedHeight = 2500;
  // Built at the larger height. The column hangs from the top and the last two items from the
  // bottom, so a change of height moves the space between them.
  const auto window = Window(root, "TUTORIAL_TITLE", {WindowWidth, popup.ExpandedHeight});
  popup.TargetWindow = window;

  const auto column = Column(window, 14).Pivot(side::Top).At(side::Top, 0, -116);
  Lesson(column, "link", "TUTORIAL_LINK");
  Lesson(column, "march", "TUTORIAL_MARCH");
  Lesson(column, "paw", "TUTORIAL_PAW");
  // The number in the text comes from the balance table's last row, so it follows changes in
  // balance. That table must have at least one row.
  Lesson(column, "special", "TUTORIAL_SPECIAL")->Parameters = {
      DataManager::Balance().LinkedLengthSpecial.back().Minimum};
  Lesson(column, "skill", "TUTORIAL_SKILL");
  Lesson(column, "elements", "TUTORIAL_ELEMENTS");

  popup.LabelAgain =
      Label(window, "TUTORIAL_AGAIN").FontSize(48).Tint(theme::Muted).Size(1220, 70).At(side::Bottom, 0, 290);
  popup.ConfirmButton =
      TextButton(window, "TUTORIAL_CONFIRM", Tone::Primary).Named("Confirm").Size(560, 180).At(side::Bottom, 0, 144);
}

}  // namespace glimmora
