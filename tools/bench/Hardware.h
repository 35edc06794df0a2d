#pragma once

#include "platform/CurlHttp.h"
#include "platform/SqliteStore.h"
#include "platform/graphics/Renderer.h"
#include "platform/sound/Speaker.h"
#include "platform/window/Window.h"
#include "support/Rig.h"
#include "support/TemporaryFolder.h"

namespace glimmora {

inline constexpr GridPoint WindowSize{480, 960};
// Nothing listens there.
inline constexpr const char* RefusingUrl = "http://127.0.0.1:1/";

// The real program's back ends, for a rig to play on.
class Hardware {
 public:
  Hardware();

  TemporaryFolder Folder;
  SqliteStore Store{Folder.Path};
  CurlHttp Http;
  glimmora::Window Window{WindowSize, {}};
  glimmora::Renderer Renderer{Window.Handle()};
  glimmora::Speaker Speaker;

  RigOptions Options();
  // Draws the composed frame, and waits until its last pixel is done.
  void Present();
};

}  // namespace glimmora
