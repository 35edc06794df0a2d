/*
 * Draws a sheet of the engine's texts, images, effects and world sprites, saves it at four widths,
 * and then saves a popup that blurs what is behind it. BuildSheet makes one canvas, and three
 * helpers each fill their own band of it from the top down. AddWorld puts its sprites on a
 * separate branch that shares the canvas's camera. The sheet helpers return references to the
 * parts they add, and the code here changes the defaults through them.
 */
#include "Sheet.h"
#include "Studio.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Effects.h"

namespace glimmora {
namespace {

using namespace sheet;

// The box is added before the label, so the text lies over it. Both have the same centre and size,
// which makes the label's bounds visible in the picture.
ui::Label& AddBoxedLabel(Node canvas, const std::string& text, float fontSize, Vec2 center, Vec2 size) {
  AddBox(canvas, center, size)->Add<ui::Image>().Color = Color::Hex(0x7a5bd6);
  return AddLabel(canvas, text, fontSize, center, size);
}

void AddTexts(Node canvas) {
  AddLabel(canvas, "Glimmora 글리모라", 130, {720, 100}).Gradient =
      CornerColors::Vertical(Color::Hex(0xfff6c9), Color::Hex(0xffab2e));
  AddLabel(canvas, "Little kittens will jump, quickly! 0123456789 작은 고양이", 40, {720, 220});
  // AddLabel gives its labels an outlined material. The empty one takes the outline off again.
  AddLabel(canvas, "No outline: illuminating Wave 12% 외곽선 없음", 48, {720, 285}).Material = {};
  AddLabel(canvas, "Lv.3 > <color=#b8f05a>Lv.4</color>  <s>$9.99</s> <s>12,000원</s>", 70, {720, 370});

  float x = 0;
  for (const char* text : {"HELP", "1280", "한글날", "Play"}) {
    AddBoxedLabel(canvas, text, 100, {200 + x, 500}, {320, 110});
    // The centres fall at 200, 546, 892 and 1238, so boxes of 320 leave gaps of 26.
    x += 346;
  }

  auto& english =
      AddBoxedLabel(canvas, "Draw a line through cats of one kind, and let go.", 54, {260, 700}, {440, 230});
  english.Wrap = true;
  english.Alignment = {0, 1};
  AddBoxedLabel(canvas, "같은 속성의 고양이를 이어서 공격하세요.", 54, {720, 700}, {440, 230}).Wrap = true;
  // Without Wrap, the text has to shrink to fit the width of its box.
  AddBoxedLabel(canvas, "Shrunk until it fits", 100, {1180, 635}, {440, 100});
  AddBoxedLabel(canvas, "Right", 54, {1180, 765}, {440, 100}).Alignment = {1, 0};
}

void AddSlicesAndFills(Node canvas) {
  AddImage(canvas, "ui/window", {260, 1010}, {440, 320});
  AddImage(canvas, "ui/button_primary", {720, 930}, {440, 160});
  AddLabel(canvas, "PLAY", 80, {720, 922});
  AddImage(canvas, "ui/button_info", {560, 1100}, {120, 70});
  AddImage(canvas, "ui/pill", {790, 1100}, {300, 60}).Color = Color::Black.WithAlpha(0.5f);

  float step = 0;
  // Steps 0, 1 and 2 put the bars at y 900, 1000 and 1100, and the dials at x 150, 380 and 610.
  // The fill is 12 units smaller than its back both ways, which leaves a rim of 6.
  for (float amount : {0.04f, 0.4f, 0.85f}) {
    AddImage(canvas, "ui/bar_back", {1180, 900 + 100 * step}, {440, 56});
    auto& bar = AddImage(canvas, "ui/bar_fill", {1180, 900 + 100 * step}, {428, 44});
    bar.Color = Color::Hex(0xb8f05a);
    AddImage(canvas, "skills/disc", {150 + 230 * step, 1310}, Vec2(220));
    auto& dial = AddImage(canvas, "skills/gauge", {150 + 230 * step, 1310}, Vec2(220));
    // Only the dial is set to radial. The bar keeps the default method, and both show the same
    // amount.
    dial.FillMethod = ui::EFillMethod::Radial;
    bar.FillAmount = dial.FillAmount = amount;
    ++step;
  }

  auto& tiles = AddImage(canvas, "battle/danger", {1080, 1310}, {640, 230});
  tiles.Tiled = true;
  tiles.TextureOffset = {0.3f, 0.2f};
}

void AddEffects(Node canvas) {
  // Columns 0 to 4 have their centres at x 160, 440, 720, 1000 and 1280. Each one shows a
  // different effect on the same sprite.
  const auto cat = [&](float column) -> SceneObject& {
    return AddImage(canvas, "cats/fire_epic", {160 + 280 * column, 1600}, Vec2(280)).Object();
  };
  cat(0).Add<ui::Grayscale>().Factor = 0.5f;
  cat(1).Add<ui::Grayscale>().Factor = 1;
  // It is started by the scenario, which calls Play once the sheet is built.
  cat(2).Add<ui::Shine>();
  cat(3).Add<ui::CanvasGroup>().Alpha = 0.5f;
  cat(4).LocalRotation = Euler(0, 50, 20);

  // The glow at x 250 sits lower than the other two, so the three form a triangle and overlap.
  // Being additive, full red and green here sum to 0xffff60, with each channel capped at 0xff.
  for (const auto& [x, rgb] : {std::pair(170, 0xff3020), {330, 0x20ff40}, {250, 0x3050ff}}) {
    auto& glow = AddImage(canvas, "effects/glow", {x, x == 250 ? 2020 : 1900}, Vec2(340));
    glow.Color = Color::Hex(rgb);
    glow.Additive = true;
  }

  AddBox(canvas, {720, 1960}, {})->Add<ParticleSystem>().Settings = {
      .Picture = Sprite("effects/star"),
      .Palette = {Color::Hex(0xffe45c), Color::Hex(0x7fd0ff), Color::Hex(0xff4d6d)},
      .Burst = 40,
      .PlayOnEnable = true,
      .Speed = {80, 480},
      .Size = {24, 70},
      .Spin = {-200, 200}};

  const Node clip = AddImage(canvas, "ui/well", {1190, 1960}, {400, 340}).Object();
  clip->Add<ui::Mask>();
  // Positions are now measured from the clip's corner, not the canvas's. The label's centre is
  // only 20 below the upper edge at a font size of 90, so the mask has something to cut.
  AddImage(clip, "cats/ice_legend", {330, 250});
  AddLabel(clip, "Clipped text", 90, {120, 20}).Object().LocalRotation = Euler(0, 0, 12);
}

void AddWorld(Node root, Ref<Camera> camera) {
  const Node world = root->AddChild("World");
  auto& layer = world->Add<Layer>();
  layer.Camera = camera;
  layer.Order = 1;
  // The scale grows before x moves on, so each gap fits the piece that comes next. The first steps
  // are 1.8 * 0.7 = 1.26 and 1.8 * 1.1 = 1.98, which gives x -6.3, -5.04 and -3.06.
  float x = -6.3f, scale = 0.3f;
  for (const char* name : {"toxic_normal", "wind_rare", "light_epic", "dark_legend", "paw"}) {
    const Node piece = world->AddChild(name);
    piece->Add<SpriteRenderer>().Sprite = Sprite(std::string("pieces/") + name);
    piece->SetLocalPosition({x, -9.6f, 0});
    piece->LocalScale = Vec3(scale);
    scale += 0.4f;
    x += 1.8f * scale;
  }
  // Sizes here are in world units. AddLabel counts y downwards, so 12.8 becomes an anchored y of
  // -12.8, while SetLocalPosition above takes its y as it is.
  AddLabel(world, "In the world 1,234", 1.1f, {-2.4f, 12.8f});
  auto& critical = AddLabel(world, "999!", 0.9f, {4.8f, 12.6f});
  critical.Color = Color::Hex(0xff4d6d);
  critical.Object().LocalScale = Vec3(1.9f);
}

void BuildSheet(Node root) {
  const Node canvas = AddCanvas(root, Screen::ReferenceSize);
  AddTexts(canvas);
  AddSlicesAndFills(canvas);
  AddEffects(canvas);
  AddWorld(root, canvas->Get<ui::Canvas>()->Camera);
}

void BuildBlurredPopup(Node root) {
  const Node canvas = AddCanvas(root, Screen::ReferenceSize);
  // A higher depth than the sheet's camera draws this canvas later. Its ground has to be clear, or
  // the opaque colour from AddCanvas would hide what the backdrop is to blur.
  canvas->Get<ui::Canvas>()->Camera->Depth = 1;
  canvas->Get<ui::Image>()->Color = Color::Clear;
  // Added before the window and the label, so those two are drawn over the blur and stay sharp.
  auto& backdrop = AddBox(canvas, {720, 1440}, Screen::ReferenceSize)->Add<ui::BlurImage>();
  backdrop.Strength = 3;
  backdrop.Color = Color::Black.WithAlpha(0.2f);
  AddImage(canvas, "ui/window", {720, 1440}, {900, 500});
  AddLabel(canvas, "Sharp above the blur", 70, {720, 1440});
}

const Scenario engine("engine", [](Studio& studio) {
  Rig rig(studio.Options());
  rig.Build(BuildSheet);
  rig.The<ui::Shine>().Play();
  rig.Wait(0.4);
  for (int width : {360, 480, 1440, 720}) {
    rig.Device.Size = {width, 2 * width};
    // A step of no time lays the sheet out for the new size without moving the shine or the
    // particles, so all four widths show the same moment. The last width, 720, is also the one the
    // blur is saved at.
    rig.StepFrame(0);
    studio.Save("engine_sheet_" + std::to_string(width));
  }
  rig.Build(BuildBlurredPopup);
  studio.Save("engine_blur");
});

}  // namespace
}  // namespace glimmora
