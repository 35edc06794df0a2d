#pragma once

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/services/Audio.h"
#include "framework/save/JsonReader.h"

namespace glimmora {

// By name; the asset must exist.
void ReadJson(JsonReader& reader, Sprite& sprite);
void ReadJson(JsonReader& reader, AudioClip& clip);
// "#rrggbb"
void ReadJson(JsonReader& reader, Color& color);
// [x, y]
void ReadJson(JsonReader& reader, Vec2& point);
void ReadJson(JsonReader& reader, GridPoint& point);

namespace detail {
void ReadTable(const std::string& path, const std::function<void(JsonReader&)>& read);
}

// Reads an asset such as "tables/cats.json" strictly. Throws AssetError with the file, the row and the reason.
template <class T>
T ReadTable(const std::string& path) {
  T table{};
  detail::ReadTable(path, [&table](JsonReader& reader) { ReadJson(reader, table); });
  return table;
}

}  // namespace glimmora
