/*
 * Resizes a simulated device and checks where cameras, canvases, rectangles, world objects and
 * layouts end up. The fixture supplies one camera and one canvas that draws through it, and tests
 * place the component under examination on or below them. Resize changes the screen between two
 * frames, so that components which follow the screen can react before anything is measured. Most
 * results are compared as four edges, in pixels for the viewport and in canvas units for UI
 * objects.
 */
#include <gmock/gmock.h>

#include "framework/screen/Layouts.h"
#include "framework/screen/SafeAreaFitters.h"
#include "framework/screen/ScreenAdjusters.h"
#include "framework/screen/ZELKCameraResolutionFixer.h"
#include "framework/screen/ZELKFlagCamera.h"
#include "framework/ui/ZELKCanvasManager.h"
#include "support/Rig.h"

namespace glimmora {
namespace {

using testing::FloatNear;
using testing::Pointwise;

// Left, bottom, right, top.
using Edges = std::array<float, 4>;

Edges EdgesOf(const Rect& rect) { return {rect.Min.x, rect.Min.y, rect.Max.x, rect.Max.y}; }
auto Near(const Edges& edges) { return Pointwise(FloatNear(0.01f), edges); }

// From the lower left corner of the parent.
Edges PlaceOf(Node object) {
  const Rect own = object->LocalRect();
  // Positions count from the parent's pivot, so subtracting Min moves the origin to the corner. In
  // a 1440 x 2880 parent with a centered pivot, Min is (-720, -1440) and a child at (0, 0) gets
  // the origin (720, 1440).
  const Vec2 origin = Vec2(object->LocalPosition()) - object->Parent()->LocalRect().Min, scale = object->LocalScale;
  return EdgesOf({origin + own.Min * scale, origin + own.Max * scale});
}

class ScreenFitting : public testing::Test {
 protected:
  ScreenFitting() {
    rig.Build([this](Node root) {
      camera = root->AddChild("Camera")->Add<Camera>();
      canvas = root->AddChild("Canvas");
      canvas->Add<ui::CanvasScaler>();
      canvas->Add<ui::Canvas>().Camera = camera;
    });
  }

  template <class Fitter>
  Fitter& Place() {
    return canvas->AddChild("Fitted")->Add<Fitter>();
  }
  // The first step lets components see the old size before it changes. Insets left out are reset
  // to 0, so a notch does not carry over from an earlier call.
  void Resize(Vec2 size, float topInset = 0, float bottomInset = 0) {
    rig.Step();
    rig.Device.Size = size;
    rig.Device.TopInset = topInset;
    rig.Device.BottomInset = bottomInset;
    rig.Step();
  }

  Rig rig;
  Ref<Camera> camera;
  Node canvas;
};

TEST_F(ScreenFitting, TheViewportIsOneByTwoAndClearOfNotches) {
  camera->Object().Add<ZELKCameraResolutionFixer>();
  // On 1080 x 2400 the view is 2160 high with 120 spare on each side, which already clears an
  // inset of 100. An inset of 200 pushes it down to end at 2200. In the last case only 2000 pixels
  // are free, so the view shrinks to 1000 x 2000 and is centered between 40 and 1040.
  const std::tuple<Vec2, float, float, Edges> cases[]{
      {{1080, 2400}, 0, 0, {0, 120, 1080, 2280}},    {{1536, 2048}, 0, 0, {256, 0, 1280, 2048}},
      {{1080, 2400}, 100, 0, {0, 120, 1080, 2280}},  {{1080, 2400}, 200, 0, {0, 40, 1080, 2200}},
      {{1080, 2160}, 100, 60, {40, 60, 1040, 2060}},
  };
  for (const auto& [size, top, bottom, pixels] : cases) {
    Resize(size, top, bottom);
    EXPECT_THAT(EdgesOf(camera->PixelRect()), Near(pixels));
  }
}

TEST_F(ScreenFitting, ACameraNeedsEveryBitOfTheFlag) {
  using enum ECameraFlag;
  // The flag passed to SetFlag must be contained in the camera's own: Lobby alone is enough, but
  // Lobby | Battle fails because this camera lacks Battle.
  camera->Object().Add<ZELKFlagCamera>().Flag = Lobby | Gacha;
  for (auto [flag, enabled] :
       {std::pair{Battle, false}, {Lobby, true}, {Lobby | Battle, false}, {Lobby | Gacha, true}}) {
    ZELKFlagCamera::SetFlag(flag);
    EXPECT_EQ(camera->IsEnabled(), enabled);
  }
}

TEST_F(ScreenFitting, TheCanvasManagerChoosesTheAxisThatFits) {
  Resize({1440, 1440});
  const Ref<ZELKCanvas> managed = canvas->Add<ZELKCanvas>();
  // On a square screen Width alone decides: the canvas is 2880 wide with it and 1440 without it,
  // whatever Height says.
  for (auto [width, height, side] :
       {std::tuple{true, true, 2880}, {true, false, 2880}, {false, true, 1440}, {false, false, 1440}}) {
    const Node holder = rig.Build([&](Node root) {
      auto& manager = root->Add<ZELKCanvasManager>();
      manager.ExpansionSettings = {.Width = width, .Height = height};
      manager.Canvases = {{"main", ZELKCanvasManager::EQIXCanvasType::MainCanvas, managed}};
    });
    EXPECT_NEAR(canvas->Size().x, side, 0.01);
    EXPECT_EQ(ZELKCanvasManager::MainCanvas(), managed);
    // Each manager has to be gone before the next one sets up the same canvas.
    holder->Destroy();
    rig.Step();
  }
  // Each of the four managers is given a main canvas only and reports the missing popup canvas
  // once.
  EXPECT_EQ(rig.CountLogged("failed to find [ Default Popup Canvas ]."), 4);
}

TEST_F(ScreenFitting, AnObjectSwitchedOffByTheRatioComesBack) {
  const Node object = Place<OnOffByScreenRatio>().Object();
  // The last size checks that the component still notices a resize after it has switched off its
  // own object.
  for (auto [size, on] : {std::pair{Vec2(1536, 2048), true}, {{1080, 1920}, false}, {{1536, 2048}, true}}) {
    Resize(size);
    EXPECT_EQ(object->IsActiveSelf(), on);
  }
}

TEST_F(ScreenFitting, RectanglesFollowEveryResize) {
  const Node span = Place<UIRectFromBottomToSafeAreaTop>().Object();
  const Node panel = Place<UIRectFromBottomToReferenceHeight>().Object();
  const Node background = Place<ResultBGResizer>().Object();
  panel->SizeDelta.x = 1440;

  // One pixel is two canvas units here, so the inset takes 288 of 2880. The panel shrinks to 2592
  // / 2880 = 0.9, which makes it 1296 wide with 72 free on each side.
  Resize({720, 1440}, 144);
  EXPECT_THAT(PlaceOf(span), Near({0, 0, 1440, 2592}));
  EXPECT_THAT(PlaceOf(panel), Near({72, 0, 1368, 2592}));
  // The canvas is now 1440 x 3200. The span ends 100 below its top, the panel stops at its full
  // 2880, and the bottom inset moves neither. The background keeps 1:2 and covers the height, so
  // it is 1600 wide and overhangs by 80 on each side.
  Resize({720, 1600}, 50, 30);
  EXPECT_THAT(PlaceOf(span), Near({0, 0, 1440, 3100}));
  EXPECT_THAT(PlaceOf(panel), Near({0, 0, 1440, 2880}));
  EXPECT_THAT(PlaceOf(background), Near({-80, 0, 1520, 3200}));
  Resize({1440, 1440});
  EXPECT_THAT(PlaceOf(background), Near({0, -1440, 2880, 4320}));
}

TEST_F(ScreenFitting, WorldObjectsFitATallScreenAndReturn) {
  const Node anchor = rig.World.Root()->AddChild("Anchor"), shifted = rig.World.Root()->AddChild("Shifted");
  auto& fitter = anchor->Add<WorldToFitSafeAreaFromBottom>();
  fitter.DrawCamera = camera;
  fitter.Anchor = anchor;
  fitter.Center = anchor->AddChild("Center");
  shifted->SetLocalPosition({0, 3, 0});
  shifted->Add<BottomShifter>();

  Resize({720, 1600}, 100);
  EXPECT_NEAR(fitter.Center->Position().y, -1.44f, 1e-4f);
  EXPECT_FLOAT_EQ(shifted->Position().y, -0.5f);
  // Both objects must return exactly to where they began, so a shift may not build up from one
  // resize to the next.
  Resize({1000, 1600});
  EXPECT_NEAR(fitter.Center->Position().y, 0, 1e-4f);
  EXPECT_FLOAT_EQ(shifted->Position().y, 3);
}

TEST_F(ScreenFitting, TheNotchShifterCatchesUpWithAResizeThatItsCanvasMissed) {
  auto& shifter = Place<NotchShifter>();
  shifter.Object().Stretch();
  shifter.Target = rig.World.Root()->AddChild("Field");
  shifter.BattleUI = shifter.Object().AddChild("Hud");
  shifter.BattleUI->Stretch();
  // Lets the shifter see the original size before its canvas is switched off.
  rig.Step();

  canvas->SetActive(false);
  Resize({720, 1600}, 100);
  // No frame follows, so the shifter has to catch up during the activation itself.
  canvas->SetActive(true);
  EXPECT_NEAR(shifter.Target->Position().y, -1, 1e-4f);
  EXPECT_THAT(PlaceOf(shifter.BattleUI), Near({0, 0, 1440, 2880}));
}

class Layout : public ScreenFitting {
 protected:
  // The place of the last of three children of 100 x 50.
  Edges Arrange(ZELKLayoutBase& layout) {
    // Four different values, so that mixed-up sides would show in the result.
    layout.Padding = {.Top = 1, .Bottom = 2, .Left = 3, .Right = 4};
    for (int i = 0; i < 3; ++i) layout.Object().AddChild("Row")->SizeDelta = {100, 50};
    // A second time changes nothing.
    layout.Refresh();
    layout.Refresh();
    return PlaceOf(layout.Object().Children().back());
  }
};

TEST_F(Layout, StacksRunFromTheirEdges) {
  auto& narrow = Place<ZELKTopDownLayout>();
  narrow.ExpandChildWidth = false;
  narrow.Pivot = 1;
  // Three rows of 50, two gaps of 10 and padding of 1 + 2 make 173, so a top-down stack starts at
  // 2880 - 173 = 2707. Sideways, 300 + 20 + 7 make 327. Children fill the other direction, except
  // in `narrow`, where Pivot 1 puts the 100 wide child against the right padding, from 1336 to
  // 1436.
  const std::tuple<StackLayout&, Edges, Edges> cases[]{
      {Place<ZELKTopDownLayout>(), {0, 2707, 1440, 2880}, {3, 2, 1436, 52}},
      {Place<QIXBottomUpLayout>(), {0, 0, 1440, 173}, {3, 122, 1436, 172}},
      {Place<QIXLeftForwardLayout>(), {0, 0, 327, 2880}, {223, 2, 323, 2879}},
      {Place<ZELKRightReverseLayout>(), {1113, 0, 1440, 2880}, {3, 2, 103, 2879}},
      {narrow, {0, 2707, 1440, 2880}, {1336, 2, 1436, 52}},
  };
  for (const auto& [layout, content, lastChild] : cases) {
    layout.Spacing = 10;
    EXPECT_THAT(Arrange(layout), Near(lastChild));
    EXPECT_THAT(PlaceOf(layout.Object()), Near(content));
  }
}

TEST_F(Layout, ASpreadWithoutRowsHasOneAndRunsOverIt) {
  auto& layout = Place<ZELKSpreadLayout>();
  // Two columns and 0 rows, which counts as one. The third child opens a second row, which lies
  // below the layout's own bottom edge and so has negative coordinates.
  layout.SpreadGrid = {2, 0};
  EXPECT_THAT(Arrange(layout), Near({3, -2875, 712.5f, -1}));
}

}  // namespace
}  // namespace glimmora
