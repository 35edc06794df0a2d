/*
 * Draws a small canvas into an offscreen window and judges the captured pixels and the number of
 * batches. The fixture joins a real renderer to the test rig through the renderer's atlas, so
 * sprites and text go through the same drawing as on screen. Tests add objects to the canvas,
 * capture a frame and then look at the picture or at the statistics of that last frame.
 */
#include <gmock/gmock.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/graphics/OffscreenWindow.h"
#include "platform/graphics/Renderer.h"
#include "support/Rig.h"

namespace glimmora {
namespace {

// LeakSanitizer asks the hook below when the process ends. Tests that never build the fixture
// leave this false and keep their leak check.
bool usedOpenGl = false;

// The OpenGL driver leaks a little when it is unloaded, by when no suppression can name it.
extern "C" int __lsan_is_turned_off() { return usedOpenGl; }

class RendererTest : public testing::Test {
 protected:
  RendererTest() {
    usedOpenGl = true;
    rig.Build([this](Node root) {
      canvas = root->AddChild("Canvas");
      canvas->Add<ui::CanvasScaler>();
      canvas->Add<ui::Canvas>().Camera = root->AddChild("Camera")->Add<Camera>();
    });
  }

  template <class T>
  T& Add(Vec2 size, Vec2 position = {0, 0}) {
    const Node object = canvas->AddChild("");
    object->SizeDelta = size;
    object->AnchoredPosition = position;
    return object->Add<T>();
  }

  ui::Label& AddLabel(const std::string& text, float fontSize) {
    auto& label = Add<ui::Label>({0, 0});
    label.Text = text;
    label.Font = "jua";
    label.FontSize = fontSize;
    return label;
  }

  Bitmap Capture() { return Bitmap::Of(*renderer.Capture()); }

  // The order of these members matters: the renderer takes the window's handle, and the rig
  // borrows the renderer's pictures. Destruction runs backwards, so the rig goes before what it
  // borrows.
  OffscreenWindow window;
  Renderer renderer{window.Handle()};
  Rig rig{{.RealPictures = &renderer.Pictures()}};
  Node canvas;
};

// Alpha is left out. Against (200, 100, 50), a pixel of (203, 98, 50) counts as 3.
int LargestDifference(const Bitmap& picture, Bitmap::Pixel expected) {
  int largest = 0;
  for (Bitmap::Pixel pixel : picture.Pixels) {
    const glm::ivec4 difference = glm::abs(glm::ivec4(pixel) - glm::ivec4(expected));
    largest = std::max({largest, difference.r, difference.g, difference.b});
  }
  return largest;
}

TEST_F(RendererTest, AThousandSpritesAndAHundredLabelsAreOneBatch) {
  const auto names = rig.Assets.List("art/pieces", ".svg");
  for (int i = 0; i < 1000; ++i) {
    // Thirty to a row, so image 31 stands at 1 * 40 - 600 = -560 and 1 * 80 - 1300 = -1220. Images
    // without a sprite, additive ones and outlined text are mixed in, since any of these could
    // split the batch.
    auto& image = Add<ui::Image>({180, 180}, {i % 30 * 40 - 600, i / 30 * 80 - 1300});
    if (i % 50 != 0) image.Sprite = Sprite("pieces/" + names[i % names.size()]);
    image.Additive = i % 3 == 0;
    if (i % 10 == 0) AddLabel("<s>고양이</s> " + std::to_string(i), 60).Material.OutlineWidth = 0.1f;
  }
  Capture();
  EXPECT_EQ(renderer.LastFrame().Batches.size(), 1);
}

TEST_F(RendererTest, TilesHaveNoSeamsAndABlurKeepsTheirColourToTheEdges) {
  rig.Assets.Replaced["art/tile.svg"] =
      R"(<svg width="100" height="70"><rect width="100" height="70" fill="#c86432"/></svg>)";
  // The fractional position puts the tile edges between pixels, where seams would show. The fill
  // #c86432 is the (200, 100, 50) expected below.
  auto& tiles = Add<ui::Image>({2000, 3000}, {0.4f, 0.7f});
  tiles.Sprite = Sprite("tile");
  tiles.Tiled = true;
  auto& blur = Add<ui::BlurImage>({0, 0});
  for (float strength : {0.0f, 0.3f, 3.0f}) {
    blur.Strength = strength;
    EXPECT_LE(LargestDifference(Capture(), {200, 100, 50, 255}), 4) << strength;
  }
}

TEST_F(RendererTest, CapitalsAndDigitsAreCentred) {
  AddLabel("HE80", 300);
  Bitmap picture = Capture();
  // The brightness of the letters is copied into alpha before Ink measures their box.
  for (Bitmap::Pixel& pixel : picture.Pixels) pixel.a = pixel.r;
  const SDL_Rect ink = picture.Ink();
  EXPECT_NEAR(ink.x + ink.w / 2.0, 240, 3);
  EXPECT_NEAR(ink.y + ink.h / 2.0, 480, 2);
}

TEST_F(RendererTest, AFullAtlasCarriesWhatIsShownToItsOtherPage) {
  Add<ui::Image>({400, 400}).Sprite = Sprite("cats/ice_rare");
  AddLabel("Cat", 100);
  const Bitmap before = Capture();
  // From here on the source is no picture, so a later frame can match only if the atlas carries
  // over the pixels it already has.
  rig.Assets.Replaced["art/cats/ice_rare.svg"] = "not to be read again";

  Atlas& atlas = renderer.Pictures();
  // The scale is not set back between turns, so no request repeats an earlier size and each one
  // needs new room.
  float scale = 3;
  for (int turn = 0; turn < 3; ++turn) {
    for (const int full = atlas.Blank().Page; atlas.Blank().Page == full; scale += 0.01f) {
      const AtlasRegion last = atlas.Picture(Sprite("ui/window"), scale, ESpriteVariant::Colored);
      // The region must lie on the page now in use, also for the request that made the atlas
      // change pages.
      EXPECT_EQ(atlas.Blank().Page, last.Page);
    }
    // Compared inside EXPECT_TRUE so that a failure does not print every pixel.
    EXPECT_TRUE(Capture().Pixels == before.Pixels);
    EXPECT_EQ(renderer.LastFrame().Batches.size(), 1);
    EXPECT_EQ(atlas.PageCount(), 2);
  }
}

}  // namespace
}  // namespace glimmora
