/*
 * Two independent components, one that cycles an image through sprites and one that rotates its
 * own object.
 */
#pragma once

#include "engine/ui/Image.h"

namespace glimmora {

class LoadingCatAnimation : public Component {
 public:
  Ref<ui::Image> LoadingCat;
  std::vector<Sprite> Cat;
  // Seconds that a sprite stays.
  float FrameDuration = 0.4f;

 private:
  void Update() override;

  size_t i = 0;
  // Share of FrameDuration for which the current sprite has been shown.
  float t = 0;
};

class LoadingSpinnerAnimation : public Component {
 public:
  // Degrees a second, clockwise.
  float SpinSpeed = 120;

 private:
  void Update() override;
};

}  // namespace glimmora
