#pragma once

#include <map>
#include <unordered_map>

#include "engine/services/Pictures.h"
#include "platform/graphics/AtlasPage.h"
#include "platform/graphics/Font.h"

namespace glimmora {

// Sprites and glyphs share the open page, so that a frame is one batch. When that is full, another is emptied and
// opened, and what is asked for again is copied over: nothing that stays in use is rasterised twice.
class Atlas : public Pictures {
 public:
  explicit Atlas(SDL_Renderer& renderer);

  // Ends the life of all regions given out so far. The scale is the screen's pixels per canvas unit.
  void BeginFrame(float screenScale);
  // Rasterises the frame's new sprites, several at a time. Until then their regions are empty.
  void Finish();
  SDL_Texture* PageTexture(int page) const { return pages[page].GetTexture(); }
  int PageCount() const { return static_cast<int>(pages.size()); }

  AtlasRegion Picture(Sprite sprite, float scale, ESpriteVariant variant) override;
  AtlasRegion Blank() override { return {lastPage, pages[lastPage].White()}; }
  Glyph Letter(const std::string& font, char32_t character, int pixelSize, int outlinePixels) override;
  float Advance(const std::string& font, char32_t character) override { return FaceOf(font).Shapes.Advance(character); }

 private:
  struct Page : AtlasPage {
    using AtlasPage::AtlasPage;

    int64_t LastUsedFrame = -1;
  };

  struct Place {
    int Page;
    SDL_Rect Texels;
  };

  struct Raster {
    float Scale;
    ESpriteVariant Variant;
    Place Where;
  };

  struct Order {
    Sprite Picture;
    Raster Wanted;
  };

  struct Mark {
    Rect Bounds;
    // None for a character that draws nothing.
    std::optional<Place> Where;
  };

  struct Face {
    explicit Face(const std::string& name) : Shapes(name) {}

    Font Shapes;
    std::unordered_map<uint64_t, Mark> Marks;
  };

  void StartAfresh();
  void Empty(int page);
  void TurnPage();
  Place Reserve(GridPoint size);
  // Brings a picture to the open page. False when that is full, and the picture's own page is the next to be emptied.
  bool Fetch(Place& place);
  AtlasRegion Use(const Place& place);
  Face& FaceOf(const std::string& font) { return faces.try_emplace(font, font).first->second; }

  SDL_Renderer& renderer;
  std::vector<Page> pages;
  // By sprite id.
  std::vector<std::vector<Raster>> rasters;
  std::vector<Order> orders;
  // Scenery takes too long to rasterise a second time. By sprite id, scale and variant.
  std::map<std::tuple<int, float, ESpriteVariant>, Bitmap> scenery;
  std::map<std::string, Face> faces;
  float screenScale = 0;
  int64_t frame = 0;
  int openPage = 0, lastPage = 0;
};

}  // namespace glimmora
