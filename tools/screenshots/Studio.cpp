#include "Studio.h"

#include <SDL_image.h>

#include "platform/graphics/OffscreenWindow.h"
#include "platform/graphics/Renderer.h"

namespace glimmora {

struct Studio::Equipment {
  OffscreenWindow Window;
  glimmora::Renderer Renderer{Window.Handle()};
};

Studio::Studio(std::filesystem::path folder) : folder(std::move(folder)), equipment(std::make_unique<Equipment>()) {}

Studio::~Studio() = default;

RigOptions Studio::Options(Vec2 screenSize) {
  return {.ScreenSize = screenSize, .RealPictures = &equipment->Renderer.Pictures()};
}

void Studio::Save(const std::string& name) {
  const std::filesystem::path file = folder / (name + ".png");
  std::filesystem::create_directories(file.parent_path());
  if (IMG_SavePNG(equipment->Renderer.Capture().get(), file.c_str()) != 0) {
    throw SdlError("Cannot write " + file.string());
  }
  std::printf("%s\n", file.c_str());
}

std::multimap<std::string, Scenario::Script>& Scenario::All() {
  static std::multimap<std::string, Script> all;
  return all;
}

}  // namespace glimmora
