/*
 * Reads each picture's size and border from its file once and hands out small ids for them. The
 * constructor looks the name up in a shared table and describes the file on first use; the getters
 * then only index that table.
 */
#include "engine/render/Sprite.h"

#include <deque>
#include <sstream>
#include <unordered_map>

#include "engine/services/Assets.h"

namespace glimmora {
namespace {

struct Description {
  std::string Name;
  Vec2 Size{0};
  Sprite::Border Border;
};

// Entry 0 stands for the empty sprite. A deque does not move its entries as it grows, so
// references from Name stay valid.
std::deque<Description> descriptions(1);
std::unordered_map<std::string, int> ids;

std::istringstream Attribute(const std::string& tag, const std::string& name) {
  // The leading space keeps "width" from matching inside "stroke-width".
  const std::string opening = " " + name + "=\"";
  const size_t at = tag.find(opening);
  // An absent attribute gives an empty stream, which leaves sizes and borders at 0.
  return std::istringstream(at == std::string::npos ? "" : tag.substr(at + opening.size()));
}

Description Describe(const std::string& name) {
  const std::string path = "art/" + name + ".svg";
  const std::string text = Assets::Get().Read(path);
  const size_t start = std::min(text.find("<svg"), text.size());
  const std::string tag = text.substr(start, text.find('>', start) - start);

  Description description{name};
  auto& [left, top, right, bottom] = description.Border;
  Attribute(tag, "width") >> description.Size.x;
  Attribute(tag, "height") >> description.Size.y;
  Attribute(tag, "data-border") >> left >> top >> right >> bottom;
  const bool whole = text.rfind("</svg>") != std::string::npos;
  if (!whole || description.Size.x <= 0 || description.Size.y <= 0) throw AssetError("Broken picture " + path);
  return description;
}

}  // namespace

Sprite::Sprite(const std::string& name) {
  if (!ids.contains(name)) {
    // Throws before anything is stored, so a broken picture gets no id.
    descriptions.push_back(Describe(name));
    ids[name] = static_cast<int>(descriptions.size()) - 1;
  }
  id = ids[name];
}

const std::string& Sprite::Name() const { return descriptions[id].Name; }
Vec2 Sprite::Size() const { return descriptions[id].Size; }
Sprite::Border Sprite::GetBorder() const { return descriptions[id].Border; }

bool Sprite::IsSliced() const {
  const Border border = GetBorder();
  return border.Left + border.Top + border.Right + border.Bottom > 0;
}

}  // namespace glimmora
