#pragma once

#include "engine/ui/Image.h"

namespace glimmora {

// Fades an arrow out as the anchors of `Reference` near that arrow's end of their parent.
class UIImageSelfHiderArrow : public Component {
 public:
  Node Reference;
  Ref<ui::Image> Arrow;

 protected:
  // The room is a fraction of the parent's width.
  void Fade(float roomLeft) { Arrow->Color = Color::White.WithAlpha(Clamp01(roomLeft / FadeRoom)); }

 private:
  static constexpr float FadeRoom = 0.2f;
};

class UIImageSelfHiderLeftArrow : public UIImageSelfHiderArrow {
  void Update() override { Fade(Reference->AnchorMin.x); }
};

class UIImageSelfHiderRightArrow : public UIImageSelfHiderArrow {
  void Update() override { Fade(1 - Reference->AnchorMax.x); }
};

}  // namespace glimmora
