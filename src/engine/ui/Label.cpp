/*
 * Lays out rich text at the largest size that fits, and draws it letter by letter. Both the size
 * queries and Draw go through Refresh, which keeps the last layout until one of its inputs
 * changes. DrawLetters then places that layout, in font sizes, around the anchor point, once for
 * the outline and once for the letters.
 */
#include "engine/ui/Label.h"

namespace glimmora::ui {
namespace {

// Heights above the baseline, in font sizes.
constexpr float LetterMiddle = 0.265f;
constexpr float StrikeThickness = 0.08f;

CornerColors Times(const CornerColors& corners, Color tint) {
  return {corners.TopLeft * tint, corners.TopRight * tint, corners.BottomLeft * tint, corners.BottomRight * tint};
}

// True if the object is neither turned nor scaled beyond its layer's own scale, within a small
// tolerance.
bool IsAtRest(const DrawState& state) {
  const Mat4& m = state.ToScreen;
  return glm::distance(glm::vec4(m[0].x, m[0].y, m[1].x, m[1].y) / state.LayerScale, glm::vec4(1, 0, 0, 1)) < 0.001f;
}

}  // namespace

Vec2 Label::TextSize() {
  Refresh(Object().Size());
  return layout.Size() * fittedSize;
}

float Label::FittedFontSize() {
  Refresh(Object().Size());
  return fittedSize;
}

void Label::Refresh(Vec2 room) {
  // Colours, alignment and material do not affect the layout, so they are not compared. A new
  // field that does must be added both here and to Inputs.
  if (laidOut && laidOut->Text == Text && laidOut->Font == Font && laidOut->FontSize == FontSize &&
      laidOut->Room == room && laidOut->Wrap == Wrap && laidOut->ShrinkToFit == ShrinkToFit) {
    return;
  }
  laidOut = {Text, Font, FontSize, room, Wrap, ShrinkToFit};
  // A size of 60 is tried as 60, 57, 54 and so on down to 18, which is kept even if it does not
  // fit.
  for (int percent = 100; percent >= 30; percent -= 5) {
    fittedSize = FontSize * static_cast<float>(percent) / 100;
    // The width is in font sizes, so it must be worked out again at each step: a room of 300 is 5
    // at size 60 and 10 at size 30.
    layout = TextLayout::Of(Text, Font, Wrap && room.x > 0 ? std::optional(room.x / fittedSize) : std::nullopt);
    const Vec2 size = layout.Size() * fittedSize;
    if (!ShrinkToFit || ((room.x <= 0 || size.x <= room.x) && (room.y <= 0 || size.y <= room.y))) break;
  }
}

void Label::Draw(Painter& painter) {
  if (Text.empty() || Color.a <= 0) return;
  const Rect bounds = painter.State.Bounds;
  Refresh(bounds.Size());
  // The text reaches at most its own size from the anchor, whatever the alignment. The rectangle
  // allows that much each way, and one font size more.
  if (!painter.CanSee(Rect::Around(bounds.At(Alignment), 2.0f * (layout.Size() + 1.0f) * fittedSize))) return;
  // The whole outline goes first, so that no letter's outline covers its neighbour.
  if (Material.OutlineWidth > 0) DrawLetters(painter, true);
  DrawLetters(painter, false);
}

void Label::DrawLetters(Painter& painter, bool outline) const {
  DrawState& state = painter.State;
  // Every letter of a text is rasterised anew at each step, so text has only one besides its own size.
  const float step = painter.PixelScale() > 1.15f * state.LayerScale ? 1.75f : 1;
  const int pixelSize = std::max(RoundTo(fittedSize * state.LayerScale * step), 1);
  const int outlinePixels = outline ? std::max(RoundTo(Material.OutlineWidth * static_cast<float>(pixelSize)), 1) : 0;

  // At rest the baseline lies on a whole pixel, where it is sharpest. Rounding sideways would space letters unevenly.
  const bool snap = IsAtRest(state);
  // The size of one glyph pixel in local units. At rest it matches one pixel of the screen.
  const float pixel = snap ? 1 / state.LayerScale : fittedSize / static_cast<float>(pixelSize);
  // This changes the painter's own state, so the second pass finds the value already whole.
  if (snap) state.ToScreen[3].y = std::round(state.ToScreen[3].y);

  // The outline lies under the letters, so it fades faster than they do, or it would muddy them.
  const float opacity = Color.a * Gradient.TopLeft.a;
  const auto outlineColors = CornerColors::All(Material.OutlineColor * glimmora::Color{1, 1, 1, opacity * opacity});

  const Vec2 anchor = state.Bounds.At(Alignment);
  // A text one font size high, aligned at 0.5, has its baseline 0.265 below the anchor, which puts
  // the middle of its letters there.
  float baseline = anchor.y + fittedSize * (layout.Size().y * (1 - Alignment.y) - 0.5f - LetterMiddle);
  for (const TextLayout::Line& line : layout.Lines) {
    // Only the pen is rounded, not the running baseline, so rounding errors do not add up over the
    // lines.
    Vec2 pen{anchor.x - line.Width * fittedSize * Alignment.x, snap ? std::round(baseline / pixel) * pixel : baseline};
    for (const TextLayout::Letter& letter : line.Letters) {
      // A tint replaces the label's colour but takes its alpha, so tinted words fade with the
      // rest.
      const CornerColors colors =
          outline ? outlineColors : Times(Gradient, letter.Tint ? letter.Tint->WithAlpha(Color.a) : Color);
      const Glyph glyph = Pictures::Get().Letter(Font, letter.Character, pixelSize, outlinePixels);
      painter.Quad({pen + glyph.Bounds.Min * pixel, pen + glyph.Bounds.Max * pixel}, glyph.Region, colors, Additive);
      if (letter.Struck) {
        const Rect strike =
            Rect::Around(pen + fittedSize * Vec2(letter.Advance / 2, LetterMiddle),
                         fittedSize * Vec2(letter.Advance, StrikeThickness) + Vec2(0, outlinePixels * pixel));
        painter.Quad(strike, Pictures::Get().Blank(), colors, Additive);
      }
      pen.x += letter.Advance * fittedSize;
    }
    baseline -= TextLayout::LineHeight * fittedSize;
  }
}

}  // namespace glimmora::ui
