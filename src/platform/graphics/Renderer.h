#pragma once

#include <optional>

#include "engine/render/DrawList.h"
#include "platform/graphics/Atlas.h"
#include "platform/graphics/Blur.h"

namespace glimmora {

// Draws the current world through OpenGL.
class Renderer {
 public:
  explicit Renderer(SDL_Window& window);

  Atlas& Pictures() { return atlas; }
  // What the last frame was made of.
  const DrawList& LastFrame() const { return list; }
  // Whether showing a frame waits for the display's refresh.
  void SetVSync(bool on) { SDL_RenderSetVSync(renderer.get(), on); }

  // Turns the world as it is now into the frame's draw list.
  void Compose();
  // Draws that list and shows it in the window.
  void Present();
  // Draws a frame of the world's screen size, whatever the window's, and reads it back.
  Surface Capture();

 private:
  void DrawInto(SDL_Texture* target);
  void DrawBatch(const DrawList::Batch& batch);

  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
  Atlas atlas;
  std::optional<Blur> blur;
  DrawList list;
};

}  // namespace glimmora
