#pragma once

#include <map>
#include <unordered_map>

#include "engine/services/Pictures.h"
#include "platform/graphics/AtlasPage.h"
#include "platform/graphics/Font.h"

namespace glimmora {

// Sprites and glyphs share one page, so that a frame is one batch. What no longer fits goes to a further page for the
// rest of the frame; then all starts afresh with what is still shown.
class Atlas : public Pictures {
 public:
  explicit Atlas(SDL_Renderer& renderer);

  // Ends the life of all regions given out so far. The scale is the screen's pixels per canvas unit.
  void BeginFrame(float screenScale);
  SDL_Texture* PageTexture(int page) const { return pages[page].GetTexture(); }
  int PageCount() const { return static_cast<int>(pages.size()); }

  AtlasRegion Picture(Sprite sprite, float scale, ESpriteVariant variant) override;
  AtlasRegion Blank() override { return {lastPage, pages[lastPage].White()}; }
  Glyph Letter(const std::string& font, char32_t character, int pixelSize, int outlinePixels) override;
  float Advance(const std::string& font, char32_t character) override { return FaceOf(font).Shapes.Advance(character); }

 private:
  struct Raster {
    float Scale;
    ESpriteVariant Variant;
    AtlasRegion Region;
  };

  struct Face {
    explicit Face(const std::string& name) : Shapes(name) {}

    Font Shapes;
    std::unordered_map<uint64_t, Glyph> Glyphs;
  };

  void StartAfresh();
  AtlasRegion Add(const Bitmap& picture);
  Face& FaceOf(const std::string& font) { return faces.try_emplace(font, font).first->second; }

  SDL_Renderer& renderer;
  std::vector<AtlasPage> pages;
  // By sprite id.
  std::vector<std::vector<Raster>> rasters;
  std::map<std::string, Face> faces;
  float screenScale = 0;
  int lastPage = 0, pagesAllowed = 1, framesSinceFresh = 0;
};

}  // namespace glimmora
