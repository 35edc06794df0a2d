#pragma once

#include "framework/core/ZELKSingleton.h"
#include "framework/screen/ZELKFlagCamera.h"

namespace glimmora {

// Starts the game once the main scene is up, and gives every page its objects and cameras.
class GameManager : public ZELKSingleton<GameManager> {
 public:
  static constexpr const char* FirstPage = "MAIN";

  struct PageSettings {
    std::string name;
    ECameraFlag CameraFlag{};
    // Switched on while the page is current.
    std::vector<Node> TargetsToActive;
  };

  // The player's progress has been loaded, and the first page is about to open.
  static inline Event<> OnFinishLoadData;

  std::vector<PageSettings> PageSettingsData;

 private:
  void Wake() override;
  void Start() override;
  void PreSetupPage(const std::string& pageName);

  static inline bool isInitialized = false;
  std::vector<Node> currentTargets;
};

}  // namespace glimmora
