#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "support/Rig.h"

namespace glimmora {

// Takes pictures of a rig's world with the game's own renderer.
class Studio {
 public:
  explicit Studio(std::filesystem::path folder);
  ~Studio();

  // For the scenario's rig: the real pictures, on a screen of that size.
  RigOptions Options(Vec2 screenSize = {720, 1440});
  // Writes `<name>.png` of the world as it is now, at the rig's screen size.
  void Save(const std::string& name);
  // Also `<name>_korean.png`. It leaves the game in English.
  void SaveInBothLanguages(const std::string& name);
  // `<name>_notch.png`, `<name>_short.png` and `<name>_tablet.png`. It gives the rig its own screen back.
  void SaveOnOtherScreens(Rig& rig, const std::string& name);
  // Both of the above.
  void SaveEveryWay(Rig& rig, const std::string& name);

 private:
  struct Equipment;

  std::filesystem::path folder;
  std::unique_ptr<Equipment> equipment;
};

// A named run of the game, in a process of its own. Defining one in any `<Area>Shots.cpp` is all it takes:
//
//   const Scenario quit("quit", [](Studio& studio) {
//     Rig rig(studio.Options());
//     ...
//     studio.Save("quit_popup");
//   });
class Scenario {
 public:
  using Script = std::function<void(Studio&)>;

  Scenario(const std::string& name, Script script) { All().emplace(name, std::move(script)); }

  static std::multimap<std::string, Script>& All();
};

}  // namespace glimmora
