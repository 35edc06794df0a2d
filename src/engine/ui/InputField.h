#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Pointer.h"

namespace glimmora::ui {

// One line of text. A click gives it the keyboard; the enter key or a press elsewhere takes it away.
class InputField : public Control {
 public:
  std::string Text;
  // Shown while it is empty and not being typed in.
  std::string Placeholder;
  size_t MostBytes = 16;
  Ref<Label> Display;

 private:
  bool OnPress(Vec2) override { return true; }
  void OnRelease(bool isClick) override { SetFocused(isClick); }
  void OnDisable() override { SetFocused(false); }
  void Update() override;
  void SetFocused(bool value);
  void Take(char32_t character);

  bool focused = false;
};

}  // namespace glimmora::ui
