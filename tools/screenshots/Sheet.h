#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

// For sheets that show graphics outside any screen of the game.
namespace glimmora::sheet {

// A canvas with its own camera and a plain ground.
Node AddCanvas(Node root, Vec2 size);
// The centre is measured right and down from the parent's upper left corner.
Node AddBox(Node parent, Vec2 center, Vec2 size);
// At the sprite's own size unless another is given.
ui::Image& AddImage(Node parent, const std::string& sprite, Vec2 center, Vec2 size = {0, 0});
ui::Label& AddLabel(Node parent, const std::string& text, float fontSize, Vec2 center, Vec2 size = {0, 0});

}  // namespace glimmora::sheet
