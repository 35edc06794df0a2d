/*
 * Sends presses, drags and typed text through the input service to real controls on a canvas, and
 * checks what each makes of them. Buttons made by the fixture share one click counter, so a test
 * reads totals, not which button was hit. Input takes effect when the rig steps, so checks come
 * after a step, a wait or a rig gesture.
 */
#include <gmock/gmock.h>

#include "engine/services/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "support/Rig.h"

namespace glimmora {
namespace {

class ControlsTest : public testing::Test {
 protected:
  template <class T>
  T& Place(Node parent, const std::string& name, Vec2 size) {
    const Node object = parent->AddChild(name);
    object->SizeDelta = size;
    return object->Add<T>();
  }

  ui::Button& CountingButton(Node parent, const std::string& name) {
    auto& button = Place<ui::Button>(parent, name, {600, 300});
    button.OnClick.Add([this] { ++clicks; });
    return button;
  }

  // Ten buttons, of which three fit.
  ui::ScrollView& List() {
    auto& list = Place<ui::ScrollView>(canvas, "List", {600, 900});
    auto& column = Place<ui::LayoutGroup>(list.Object(), "Content", {600, 0});
    column.Vertical = column.FitContent = true;
    list.Content = column.Object();
    // Pinned by its top edge, so the content grows downwards and a position of 1 is the top.
    list.Content->AnchorMin = list.Content->AnchorMax = list.Content->Pivot = {0.5f, 1};
    for (int i = 0; i < 10; ++i) CountingButton(list.Content, std::to_string(i));
    // Lets the layout place the buttons before a test looks for them.
    rig.Step();
    return list;
  }

  // Must stay above canvas: members are initialised in the order of declaration, and canvas is
  // built with the rig.
  Rig rig;
  int clicks = 0;
  Node canvas = rig.Build([](Node root) {
    root->Add<ui::CanvasScaler>();
    root->Add<ui::Canvas>().Camera = root->Parent()->Add<Camera>();
  });
};

TEST_F(ControlsTest, AClickIsAPressAndAReleaseWithoutADrag) {
  auto& button = CountingButton(canvas, "Button");
  const Vec2 middle = ui::ScreenPointOf(button.Object());
  for (int i = 0; i < 2; ++i) {
    Input::Press(middle);
    Input::Release(middle);
  }
  rig.Step(4);
  EXPECT_EQ(clicks, 2) << "two taps inside one frame";

  // Ends where it began, yet it is a drag because the pointer went 40 away in between.
  rig.Drag({middle, middle + Vec2(40, 0), middle});
  Input::Press(middle);
  Input::Cancel();
  rig.Step(2);
  button.Interactable = false;
  rig.Tap("Button");
  EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, TheTopmostGraphicTakesTheTapEvenWhenTransparent) {
  CountingButton(canvas, "Button");
  auto& cover = Place<ui::Image>(canvas, "Cover", {1440, 2880});
  cover.Color = Color::Clear;
  cover.TakesInput = true;
  // The rig refuses to tap a node that something else covers.
  EXPECT_THROW(rig.Tap("Button"), RigFailure);

  cover.Object().SortingOrder = -1;
  rig.Tap("Button");
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AListClipsGlidesAndNeverClicksWhatItWasDraggedBy) {
  auto& list = List();
  EXPECT_FALSE(rig.CanTap(rig.Find("List/3")));
  // A sideways drag leaves a vertical list where it was.
  rig.Drag("List/1", {250, 0});
  EXPECT_EQ(list.VerticalPosition(), 1);

  rig.Drag("List/1", {0, 200});
  const float atRelease = list.VerticalPosition();
  rig.Wait(2);
  // The list went on moving after the release, by more than 0.1 of its range.
  EXPECT_LT(list.VerticalPosition(), atRelease - 0.1f);
  EXPECT_EQ(clicks, 0);

  rig.ScrollTo("List/9");
  rig.Tap("List/9");
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ASliderFollowsThePointerAfterAResize) {
  auto& slider = Place<ui::Slider>(canvas, "Slider", {800, 120});
  rig.Device.Size = {1536, 2048};
  rig.Step();
  // The height stays at 2880, so the width is 2880 * 1536 / 2048 = 2160.
  EXPECT_NEAR(canvas->Size().x, 2160, 0.01);
  rig.Drag("Slider", {200, 0});
  // From the middle, 200 of 800 adds a quarter: 0.5 + 0.25.
  EXPECT_NEAR(slider.Value(), 0.75f, 0.001);
}

TEST_F(ControlsTest, AFieldTakesTextOnlyWhileItHasTheKeyboard) {
  auto& field = Place<ui::InputField>(canvas, "Field", {600, 120});
  field.Display = field.Object().Add<ui::Label>();
  Input::Type("lost");
  // Uses up the text while no field has the keyboard, so it cannot reach the field later.
  rig.Step();
  rig.Tap("Field");
  // The backspace takes back the third syllable, the 7 is added, and the line break ends the
  // entry, so the 8 is lost.
  Input::Type("고양이\b7\n8");
  rig.Step();
  EXPECT_EQ(field.Text, "고양7");
}

}  // namespace
}  // namespace glimmora
