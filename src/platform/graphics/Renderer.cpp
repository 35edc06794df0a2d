/*
 * Composes the world into a draw list, then draws its batches into the window or into a texture
 * that is read back. Present draws the list as the last Compose left it, while Capture composes
 * for itself. Batches ahead of the last blur go into the blur's source; that blur writes to the
 * real target, and later batches are drawn sharply on top.
 */
#include "platform/graphics/Renderer.h"

#include "engine/render/Screen.h"

namespace glimmora {
namespace {

// SDL's own software renderer will not do: it neither filters nor blends premultiplied colour.
SDL_Renderer* CreateRenderer(SDL_Window& window) {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer) throw SdlError("Cannot draw with OpenGL");
  return renderer;
}

GridPoint ScreenPixels() { return {RoundTo(Screen::Size().x), RoundTo(Screen::Size().y)}; }

}  // namespace

Renderer::Renderer(SDL_Window& window) : renderer(CreateRenderer(window)), atlas(*renderer) {}

void Renderer::Compose() {
  atlas.BeginFrame(Screen::Scale());
  DrawFrame(list);
  atlas.Finish();
}

void Renderer::Present() {
  DrawInto(nullptr);
  SDL_RenderPresent(renderer.get());
}

Surface Renderer::Capture() {
  const GridPoint size = ScreenPixels();
  const Texture target = CreateTarget(*renderer, size);
  Compose();
  DrawInto(target.get());
  Surface picture(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24));
  // Reads from the current target, which is still the texture, since a blur too leaves its
  // destination set.
  if (!picture ||
      SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) != 0) {
    throw SdlError("Cannot read the picture back");
  }
  return picture;
}

void Renderer::DrawInto(SDL_Texture* target) {
  // Up to the last blur, the frame is drawn aside.
  auto blursLeft = std::ranges::count_if(list.Batches, [](const auto& batch) { return batch.BlurBefore > 0; });
  // Made when a frame first needs it, and again when the screen's size has changed.
  if (blursLeft > 0 && (!blur || blur->Size() != ScreenPixels())) blur.emplace(*renderer, ScreenPixels());
  const auto currentTarget = [&] { return blursLeft > 0 ? blur->Source() : target; };

  SDL_SetRenderTarget(renderer.get(), currentTarget());
  SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer.get());
  for (const DrawList::Batch& batch : list.Batches) {
    if (batch.BlurBefore > 0) {
      --blursLeft;
      // The count has already dropped. So an earlier blur writes back into its own source, and the
      // last one into the target, where drawing goes on.
      blur->Apply(batch.BlurBefore, currentTarget());
    }
    if (batch.IndexCount > 0) DrawBatch(batch);
  }
}

void Renderer::DrawBatch(const DrawList::Batch& batch) {
  constexpr int Stride = sizeof(DrawList::Vertex);
  // Each batch passes the whole vertex array, because its indices count from the start of the
  // list.
  const DrawList::Vertex& first = list.Vertices.front();
  SDL_RenderGeometryRaw(renderer.get(), atlas.PageTexture(batch.Page), &first.Position.x, Stride,
                        reinterpret_cast<const SDL_Color*>(first.Color.data()), Stride, &first.Uv.x, Stride,
                        static_cast<int>(list.Vertices.size()), &list.Indices[batch.FirstIndex], batch.IndexCount,
                        sizeof(int));
}

}  // namespace glimmora
