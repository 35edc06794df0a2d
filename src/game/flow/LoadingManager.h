#pragma once

#include "engine/scene/World.h"

namespace glimmora {

struct LoadingEvent {
  // A loading step reports that it is done, by its name.
  static inline Event<const std::string&> OnLoadComplete;
};

// Loads the main scene in the background, and lets it in once every step has reported.
class LoadingManager : public Component {
 public:
  struct LoadingContent {
    std::string name;
    float Weight = 1;
    bool isComplete = false;
  };

  std::vector<LoadingContent> LoadingContents;

 private:
  void Wake() override;
  void Start() override;
  Routine LoadScene();
  Routine WaitMinimumTime();
  void OnStepComplete(const std::string& name);

  std::shared_ptr<SceneLoad> load;
  float progress = 0, end = 0;
};

}  // namespace glimmora
