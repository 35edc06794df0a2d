/*
 * Opens a hidden OpenGL window, shows it once it has a title and icon, and answers questions about
 * its display and system. SDL's window units and real pixels can differ: the insets are in units,
 * the screen size and safe area in pixels. The ratio is measured on each call, so it follows a
 * change of display.
 */
#include "platform/window/Window.h"

#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>

#include "platform/graphics/Svg.h"

namespace glimmora {
namespace {

SdlSubsystem StartVideo() {
  // Left to itself, SDL falls back on drivers that show nothing. The environment can still ask for those.
  const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const bool wayland = SDL_getenv("WAYLAND_DISPLAY");
  if (!chosen || !*chosen) {
    // SDL tries these in order, so Wayland's own driver serves only if X11 cannot start.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11", SDL_HINT_OVERRIDE);
  }
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  return {SDL_INIT_VIDEO, "No display"};
}

GridPoint SizeForDesktop() {
  SDL_Rect desktop{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &desktop);
  // A usable desktop of 1920 by 1080 gives 486 by 972, nine tenths of its height.
  const int width = std::min(desktop.h / 2, desktop.w) * 9 / 10;
  return {width, 2 * width};
}

}  // namespace

Window::Window(std::optional<GridPoint> size, Insets unsafe) : video(StartVideo()), unsafe(unsafe) {
  // Otherwise each thread that rasterises keeps megabytes of its own.
  mallopt(M_ARENA_MAX, 1);

  if (!size) size = SizeForDesktop();
  window.reset(
      SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size->x, size->y,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  if (!window) throw SdlError("Cannot open a window");
  // A window asked for at 100 by 200 keeps that as its minimum, and is not forced up to 180 by
  // 360.
  SDL_SetWindowMinimumSize(window.get(), std::min(size->x, 180), std::min(size->y, 360));
  SDL_StopTextInput();
}

void Window::Show(const std::string& title, Sprite icon) {
  constexpr int Side = 128;
  SDL_SetWindowTitle(window.get(), title.c_str());
  SDL_SetWindowIcon(window.get(), RasteriseSvg(icon, {Side, Side}).get());
  SDL_ShowWindow(window.get());
}

bool Window::IsMinimised() const {
  // A window that has not been shown yet counts as minimised too.
  return SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

Vec2 Window::PixelsPerUnit() const {
  GridPoint units;
  SDL_GetWindowSize(window.get(), &units.x, &units.y);
  // At least one unit, so that an empty window does not divide by zero.
  return ScreenSize() / Vec2(glm::max(units, 1));
}

int Window::RefreshRate() const {
  SDL_DisplayMode mode{};
  // The mode starts zeroed, so a rate that cannot be found comes out as 0.
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
  return mode.refresh_rate;
}

Vec2 Window::ScreenSize() const {
  GridPoint pixels;
  SDL_GetWindowSizeInPixels(window.get(), &pixels.x, &pixels.y);
  return pixels;
}

Rect Window::SafeArea() const {
  // With y up, the bottom inset raises the lower corner. At 2 pixels to a unit and a height of
  // 1600, insets of 10 below and 30 above leave y from 20 to 1540.
  return {Vec2(0, unsafe.Bottom) * PixelsPerUnit(), ScreenSize() - Vec2(0, unsafe.Top) * PixelsPerUnit()};
}

std::string Window::Language() const {
  const Owned<SDL_Locale, SDL_free> preferred(SDL_GetPreferredLocales());
  return preferred && preferred->language ? preferred->language : "";
}

bool Window::IsOnline() const {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  const Owned<ifaddrs, freeifaddrs> addresses(first);
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    // An interface may have no address at all, so the pointer is checked first.
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    // This tells that a network interface is up, not that a server can be reached.
    const bool leadsOut = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
    if (leadsOut && (family == AF_INET || family == AF_INET6)) return true;
  }
  return false;
}

void Window::SetTyping(bool typing) { typing ? SDL_StartTextInput() : SDL_StopTextInput(); }

void Window::ReclaimMemory() { malloc_trim(0); }

}  // namespace glimmora
