/*
 * Renders a rig's world into an offscreen window and writes it as PNG files. A rig made with
 * Options draws with the pictures of this studio's renderer, and Save captures whatever that
 * renderer shows at the time. The other Save methods change the language or the device, call Save
 * with a suffix, and end in a known state. Scenario::All holds the scripts by name.
 */
#include "Studio.h"

#include <SDL_image.h>

#include "framework/localization/ZELKLocalizationManager.h"
#include "platform/graphics/OffscreenWindow.h"
#include "platform/graphics/Renderer.h"

namespace glimmora {

// The window comes first because the renderer is made from its handle. Members are destroyed in
// reverse, so the renderer also goes before its window.
struct Studio::Equipment {
  OffscreenWindow Window;
  glimmora::Renderer Renderer{Window.Handle()};
};

Studio::Studio(std::filesystem::path folder) : folder(std::move(folder)), equipment(std::make_unique<Equipment>()) {}

// Defined here, where Equipment is complete, as the unique_ptr needs that to delete it.
Studio::~Studio() = default;

RigOptions Studio::Options(Vec2 screenSize) {
  // The rig gets a pointer into the renderer, so the studio must outlive every rig made with these
  // options.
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

void Studio::SaveInBothLanguages(const std::string& name) {
  ZELKLocalizationManager::Instance->SetLanguage(ESystemLanguage::Korean);
  Save(name + "_korean");
  ZELKLocalizationManager::Instance->SetLanguage(ESystemLanguage::English);
  Save(name);
}

void Studio::SaveOnOtherScreens(Rig& rig, const std::string& name) {
  const auto resize = [&rig](Vec2 size, float topInset, float bottomInset) {
    rig.Device.Size = size;
    rig.Device.TopInset = topInset;
    rig.Device.BottomInset = bottomInset;
    // Lays the world out for the new screen without letting time pass, so every size shows the
    // same moment.
    rig.StepFrame(0);
  };
  // Read before the first resize, which overwrites them.
  const Vec2 ownSize = rig.Device.Size;
  const float ownTopInset = rig.Device.TopInset, ownBottomInset = rig.Device.BottomInset;
  resize({1080, 2400}, 110, 50);
  Save(name + "_notch");
  resize({1080, 1920}, 0, 0);
  Save(name + "_short");
  resize({1536, 2048}, 0, 0);
  Save(name + "_tablet");
  resize(ownSize, ownTopInset, ownBottomInset);
}

void Studio::SaveEveryWay(Rig& rig, const std::string& name) {
  SaveInBothLanguages(name);
  SaveOnOtherScreens(rig, name);
}

std::multimap<std::string, Scenario::Script>& Scenario::All() {
  // Scenarios are global objects in several files, and the order in which files are initialised is
  // not fixed. A static inside the function is made on first use, so it is there for whichever
  // comes first. A multimap keeps both scripts if two share a name.
  static std::multimap<std::string, Script> all;
  return all;
}

}  // namespace glimmora
