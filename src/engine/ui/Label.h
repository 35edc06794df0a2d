#pragma once

#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextLayout.h"

namespace glimmora::ui {

// The look of a font's letters.
struct TextMaterial {
  // In font sizes.
  float OutlineWidth = 0;
  Color OutlineColor = Color::Black;

  bool operator==(const TextMaterial&) const = default;
};

// Rich text in its object's rectangle, on a canvas or in the world. A rectangle without width or height sets no
// limit that way: the text is aligned about it.
class Label : public Graphic {
 public:
  std::string Text;
  std::string Font;
  TextMaterial Material;
  // In local units.
  float FontSize = 60;
  // Where the text sits in the rectangle: (0, 1) is its upper left corner.
  Vec2 Alignment{0.5f};
  bool Wrap = false;
  bool ShrinkToFit = true;
  // Over each letter, times `Color`. The outline fades with the upper left corner.
  CornerColors Gradient;

  // The size that the text takes, and the font size that it is drawn at.
  Vec2 TextSize();
  float FittedFontSize();

 private:
  struct Inputs {
    std::string Text, Font;
    float FontSize;
    Vec2 Room;
    bool Wrap, ShrinkToFit;
  };

  void Draw(Painter& painter) override;
  void DrawLetters(Painter& painter, bool outline) const;
  void Refresh(Vec2 room);

  std::optional<Inputs> laidOut;
  TextLayout layout;
  float fittedSize = 0;
};

}  // namespace glimmora::ui
