/*
 * Packs sprites and glyphs into square pages and hands out regions of them. Picture and Letter
 * look for a known place, let Fetch bring it to the open page, or Reserve a new one. Glyphs and
 * kept scenery are written at once; other sprites wait as orders until Finish rasterises them on
 * several threads. BeginFrame opens a frame and advances the number by which pages are judged
 * stale, and Finish must run before the frame's regions are drawn.
 */
#include "platform/graphics/Atlas.h"

#include <atomic>
#include <future>
#include <utility>

#include "platform/graphics/Svg.h"

namespace glimmora {
namespace {

// More are made only for a frame that needs them.
constexpr int UsualPages = 2;
// A thread is worth starting for about this many texels.
constexpr size_t TexelsPerWorker = 20'000, MostWorkers = 3;
// In square canvas units.
constexpr float SmallestScenery = 1000 * 1000;
constexpr int LargestLetter = 1000;

// Room for the fullest screen, and as much again.
int PageSide(SDL_Renderer& renderer, float screenScale) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  // A scale of a third gives 256 * 7 = 1792 and a scale of one 256 * 21 = 5376; beyond these the
  // side no longer changes.
  const int wanted = std::clamp(256 * RoundTo(21 * screenScale), 1792, 5376);
  return std::min({wanted, info.max_texture_width, info.max_texture_height});
}

// A picture seldom lies on whole pixels. Small ones, whose fine lines that would blur, get more texels than pixels.
GridPoint RasterSize(Vec2 pixels, int pageSide) {
  constexpr float LargestOversampled = 112;
  // A picture of 40 by 100 pixels gets 60 by 150 texels; one 113 wide keeps its size.
  if (std::max(pixels.x, pixels.y) <= LargestOversampled) pixels *= 1.5f;
  // Three quarters of a side leaves room for the padding and the white spot, so any sprite fits an
  // emptied page.
  return glm::clamp(GridPoint(RoundTo(pixels.x), RoundTo(pixels.y)), 1, pageSide * 3 / 4);
}

Bitmap Rasterise(Sprite sprite, GridPoint size, ESpriteVariant variant) {
  Bitmap picture = Bitmap::Of(*RasteriseSvg(sprite, size));
  if (variant == ESpriteVariant::Grey) picture.MakeGrey();
  if (variant == ESpriteVariant::Silhouette) picture.MakeSilhouette();
  return picture;
}

// The calling thread works too, so a worker count of zero still does everything. The futures are
// declared last and wait when destroyed, so even after an exception no worker outlives the
// counter.
void InParallel(size_t count, size_t workerCount, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  const auto takeTurns = [&] {
    // The atomic step gives each index to exactly one thread.
    for (size_t index; (index = next++) < count;) work(index);
  };
  std::vector<std::future<void>> workers;
  while (workers.size() < workerCount && workers.size() + 1 < count)
    workers.push_back(std::async(std::launch::async, takeTurns));
  takeTurns();
  // Waits for the worker, and throws here what it threw there.
  for (auto& worker : workers) worker.get();
}

}  // namespace

// The real pages come with the first frame, which knows the screen's scale.
Atlas::Atlas(SDL_Renderer& renderer) : renderer(renderer) { pages.emplace_back(renderer, 256); }

void Atlas::BeginFrame(float newScale) {
  // Old orders must be written before the pages may be cleared, or they would land on places given
  // to other pictures.
  Finish();
  ++frame;
  // The scale starts at 0, so the first real one differs and makes the pages.
  if (std::exchange(screenScale, newScale) != newScale) StartAfresh();
}

void Atlas::Finish() {
  const auto due = std::exchange(orders, {});
  std::vector<Bitmap> pictures(due.size());
  size_t texels = 0;
  for (const Order& order : due) texels += order.Wanted.Where.Texels.w * order.Wanted.Where.Texels.h;
  // 50,000 texels bring two workers, fewer than 20,000 none.
  InParallel(due.size(), std::min(texels / TexelsPerWorker, MostWorkers), [&](size_t i) {
    const auto& [sprite, wanted] = due[i];
    pictures[i] = Rasterise(sprite, {wanted.Where.Texels.w, wanted.Where.Texels.h}, wanted.Variant);
  });
  // SDL's renderer is not for use from several threads, so the uploads stay on the calling one.
  for (size_t i = 0; i < due.size(); ++i) {
    const auto& [sprite, wanted] = due[i];
    pages[wanted.Where.Page].Write(wanted.Where.Texels, pictures[i]);
    // A sprite of 1250 by 800 units just counts. Its bitmap outlives the emptying of its page, and
    // Picture writes it again from here.
    if (sprite.Size().x * sprite.Size().y >= SmallestScenery)
      scenery[{sprite.Id(), wanted.Scale, wanted.Variant}] = std::move(pictures[i]);
  }
}

void Atlas::StartAfresh() {
  // All pages share one side, so the first speaks for all. When the side stays the same, textures
  // are kept and only cleared.
  const int side = PageSide(renderer, screenScale);
  while (PageCount() > UsualPages || (PageCount() > 0 && pages[0].Side() != side)) pages.pop_back();
  while (PageCount() < UsualPages) pages.emplace_back(renderer, side);
  for (Page& page : pages) page.Clear();
  rasters.clear();
  scenery.clear();
  for (auto& [name, face] : faces) face.Marks.clear();
  openPage = lastPage = 0;
}

// Every record that points into the page must go with its contents. Marks that draw nothing go
// too, and are made again on demand.
void Atlas::Empty(int page) {
  pages[page].Clear();
  for (auto& known : rasters) std::erase_if(known, [page](const Raster& raster) { return raster.Where.Page == page; });
  for (auto& [name, face] : faces) {
    std::erase_if(face.Marks,
                  [page](const auto& entry) { return !entry.second.Where || entry.second.Where->Page == page; });
  }
}

void Atlas::TurnPage() {
  // From here on the full page is copied from.
  Finish();
  // Otherwise the full page could itself be the stalest, when nothing on it was used yet this
  // frame.
  pages[openPage].LastUsedFrame = frame;
  const auto stalest = std::ranges::min_element(pages, {}, &Page::LastUsedFrame);
  // A page used in this frame has regions given out that are still to be drawn, so a new page is
  // added rather than emptying it.
  if (stalest->LastUsedFrame < frame) {
    openPage = static_cast<int>(stalest - pages.begin());
    Empty(openPage);
  } else {
    openPage = PageCount();
    const int side = pages[0].Side();
    pages.emplace_back(renderer, side);
  }
}

Atlas::Place Atlas::Reserve(GridPoint size) {
  if (const auto texels = pages[openPage].Reserve(size)) return {openPage, *texels};
  TurnPage();
  return {openPage, pages[openPage].Reserve(size).value()};
}

bool Atlas::Fetch(Place& place) {
  if (place.Page == openPage) return true;
  const auto texels = pages[openPage].Reserve({place.Texels.w, place.Texels.h});
  // While one page is too small for what is shown, both are drawn from; turning them would only stutter.
  if (!texels) return pages[place.Page].LastUsedFrame >= frame - 1;
  // The source texels are there already, since TurnPage runs Finish before a page stops being the
  // open one.
  pages[openPage].Copy(*texels, pages[place.Page], place.Texels);
  place = {openPage, *texels};
  return true;
}

// Marking the page keeps TurnPage from emptying it this frame. Blank takes its white spot from the
// same page, which spares a change of texture.
AtlasRegion Atlas::Use(const Place& place) {
  lastPage = place.Page;
  pages[lastPage].LastUsedFrame = frame;
  return {lastPage, pages[lastPage].UvOf(place.Texels)};
}

AtlasRegion Atlas::Picture(Sprite sprite, float scale, ESpriteVariant variant) {
  if (sprite.Id() >= std::ssize(rasters)) rasters.resize(sprite.Id() + 1);
  auto& known = rasters[sprite.Id()];
  const auto isWanted = [&](const Raster& raster) { return raster.Scale == scale && raster.Variant == variant; };
  const auto found = std::ranges::find_if(known, isWanted);
  if (found != known.end() && Fetch(found->Where)) return Use(found->Where);

  // An entry that Fetch gave up on must go, or later searches would find it before the new one.
  std::erase_if(known, isWanted);
  // Reserve may empty a page and so erase entries of `known`, but it never resizes `rasters`, so
  // the reference holds.
  const Raster raster{scale, variant, Reserve(RasterSize(sprite.Size() * scale, pages[0].Side()))};
  if (const auto kept = scenery.find({sprite.Id(), scale, variant}); kept != scenery.end()) {
    pages[raster.Where.Page].Write(raster.Where.Texels, kept->second);
  } else {
    orders.push_back({sprite, raster});
  }
  return Use(known.emplace_back(raster).Where);
}

Glyph Atlas::Letter(const std::string& font, char32_t character, int pixelSize, int outlinePixels) {
  Face& face = FaceOf(font);
  // Outline and pixel size get 20 bits each, below the character. Both must be non-negative and
  // under 2^20, or keys would run into each other.
  const uint64_t key = uint64_t{character} << 40 | static_cast<uint64_t>(pixelSize) << 20 | outlinePixels;
  auto found = face.Marks.find(key);
  // A mark without a place is a valid find: the character draws nothing and needs no second try.
  if (found == face.Marks.end() || (found->second.Where && !Fetch(*found->second.Where))) {
    // A huge letter is a smaller one stretched, so that it fits a page.
    const int stretch = 1 + pixelSize / LargestLetter;
    // A size of 2500 gives a stretch of 3: the letter is rasterised at 833 and its bounds are
    // tripled.
    const GlyphShape shape = face.Shapes.Rasterise(character, pixelSize / stretch, outlinePixels / stretch);
    Mark mark{{shape.Bounds.Min * Vec2(stretch), shape.Bounds.Max * Vec2(stretch)}};
    if (!mark.Bounds.IsEmpty()) {
      mark.Where = Reserve(shape.Image.Size);
      pages[mark.Where->Page].Write(mark.Where->Texels, shape.Image);
    }
    // Reserve may have erased marks while emptying a page, so the iterator is taken anew.
    found = face.Marks.insert_or_assign(key, mark).first;
  }
  auto& [bounds, place] = found->second;
  return {place ? Use(*place) : AtlasRegion{}, bounds};
}

}  // namespace glimmora
