/*
 * Builds the canvas, images and labels that the sheets are made of. AddImage and AddLabel both
 * place their part through AddBox, so they share its way of measuring.
 */
#include "Sheet.h"

#include "engine/ui/Canvas.h"

namespace glimmora::sheet {

Node AddCanvas(Node root, Vec2 size) {
  const Node canvas = root->AddChild("Canvas");
  canvas->Add<ui::CanvasScaler>().ReferenceResolution = size;
  canvas->Add<ui::Canvas>().Camera = root->AddChild("Camera")->Add<Camera>();
  canvas->Add<ui::Image>().Color = Color::Hex(0x4a3a86);
  return canvas;
}

Node AddBox(Node parent, Vec2 center, Vec2 size) {
  const Node box = parent->AddChild("Box");
  // Anchors the box to the parent's upper left corner. Y runs upwards in the layout, so the
  // centre's y is negated: {720, 100} becomes {720, -100}.
  box->AnchorMin = box->AnchorMax = {0, 1};
  box->AnchoredPosition = {center.x, -center.y};
  box->SizeDelta = size;
  return box;
}

ui::Image& AddImage(Node parent, const std::string& sprite, Vec2 center, Vec2 size) {
  auto& image = AddBox(parent, center, size)->Add<ui::Image>();
  image.Sprite = Sprite(sprite);
  // Zero in both directions stands for no size given. The sprite must be set by then, as its own
  // size is used.
  if (size == Vec2(0)) image.SetNativeSize();
  return image;
}

ui::Label& AddLabel(Node parent, const std::string& text, float fontSize, Vec2 center, Vec2 size) {
  auto& label = AddBox(parent, center, size)->Add<ui::Label>();
  label.Text = text;
  label.Font = "jua";
  label.FontSize = fontSize;
  label.Material = {0.1f, Color::Hex(0x2b1b3d)};
  return label;
}

}  // namespace glimmora::sheet
