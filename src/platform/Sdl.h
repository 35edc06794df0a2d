/*
 * Wraps SDL's C interface in owning types and exceptions, so that cleanup follows scope.
 */
#pragma once

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "platform/Owned.h"

namespace glimmora {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

struct SdlError : std::runtime_error {
  // Reads SDL's last error as it is built, so throw it before another SDL call can replace the
  // text.
  explicit SdlError(const std::string& what) : runtime_error(what + ": " + SDL_GetError()) {}
};

// Keeps one of SDL's subsystems running.
class SdlSubsystem {
 public:
  SdlSubsystem(Uint32 flag, const std::string& failure) : flag(flag) {
    // A constructor that throws gets no destructor call, so a failed start is not matched by a
    // quit.
    if (SDL_InitSubSystem(flag) != 0) throw SdlError(failure);
  }
  // A copy would quit the subsystem a second time for one start.
  SdlSubsystem(const SdlSubsystem&) = delete;
  ~SdlSubsystem() { SDL_QuitSubSystem(flag); }

 private:
  Uint32 flag;
};

}  // namespace glimmora
