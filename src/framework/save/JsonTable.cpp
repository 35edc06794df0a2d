/*
 * Reads table assets strictly and turns JSON values into sprites, clips, points and colours. The
 * value readers report a bad value through the reader, as a JsonFormatError that tells where it
 * stands. ReadTable turns that error into an AssetError that begins with the asset's path.
 */
#include "framework/save/JsonTable.h"

#include "engine/services/Assets.h"

namespace glimmora {
namespace {

template <class Asset>
void ReadAsset(JsonReader& reader, Asset& asset) {
  try {
    asset = Asset(reader.TakeString());
  } catch (const AssetError& error) {
    reader.Fail(error.what());
  }
}

void ReadPoint(JsonReader& reader, auto& point) {
  reader.Expect("[");
  ReadJson(reader, point.x);
  reader.Expect(",");
  ReadJson(reader, point.y);
  reader.Expect("]");
}

}  // namespace

void ReadJson(JsonReader& reader, Sprite& sprite) { ReadAsset(reader, sprite); }
void ReadJson(JsonReader& reader, AudioClip& clip) { ReadAsset(reader, clip); }
void ReadJson(JsonReader& reader, Vec2& point) { ReadPoint(reader, point); }
void ReadJson(JsonReader& reader, GridPoint& point) { ReadPoint(reader, point); }

void ReadJson(JsonReader& reader, Color& color) {
  const std::string text = reader.TakeString();
  // Checked before the conversion, since std::stoul would take blanks or a sign and stop quietly
  // at a stray letter. "#ff8000" passes and gives 0xFF8000.
  if (text.size() != 7 || text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos) {
    reader.Fail("expected a colour as #rrggbb");
  }
  color = Color::Hex(std::stoul(text.substr(1), nullptr, 16));
}

void detail::ReadTable(const std::string& path, const std::function<void(JsonReader&)>& read) {
  const std::string text = Assets::Get().Read(path);
  JsonReader reader(text, EJsonMode::Strict);
  try {
    read(reader);
    // Inside the try, so that a format error raised at the end of the text gets the path too.
    reader.Finish();
  } catch (const JsonFormatError& error) {
    throw AssetError(path + ": " + error.what());
  }
}

}  // namespace glimmora
