#pragma once

#include "engine/render/Sprite.h"
#include "engine/services/Device.h"
#include "platform/Options.h"
#include "platform/Sdl.h"

namespace glimmora {

// The game's device on a desktop: a resizable portrait window.
class Window : public Device {
 public:
  // Without a size it fits the desktop. Throws std::runtime_error when there is no display.
  Window(std::optional<GridPoint> size, Insets unsafe);

  SDL_Window& Handle() const { return *window; }
  void Show(const std::string& title, Sprite icon);
  bool IsMinimised() const;
  // On a high-density display the window's units are several pixels each.
  Vec2 PixelsPerUnit() const;
  // 0 when unknown.
  int RefreshRate() const;
  int FrameRate() const { return frameRate; }
  bool WantsToQuit() const { return quitting; }

  Vec2 ScreenSize() const override;
  Rect SafeArea() const override;
  std::string Language() const override;
  bool IsOnline() const override;
  void SetFrameRate(int framesPerSecond) override { frameRate = std::max(framesPerSecond, 1); }
  void SetTyping(bool typing) override;
  void ReclaimMemory() override;
  void Quit() override { quitting = true; }

 private:
  SdlSubsystem video;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Insets unsafe;
  int frameRate = 60;
  bool quitting = false;
};

}  // namespace glimmora
