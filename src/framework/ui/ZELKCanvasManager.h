#pragma once

#include "engine/ui/Canvas.h"
#include "framework/core/ZELKSingleton.h"

namespace glimmora {

struct UIExpansion {
  Vec2 ReferenceResolution = Screen::ReferenceSize;
  // The axes on which a canvas may grow beyond the reference.
  bool Width = true, Height = true;
};

// Stands beside a canvas and its scaler.
class ZELKCanvas : public Component {
 public:
  void Apply(const UIExpansion& expansion);
};

// Gives all its canvases one scaling rule.
class ZELKCanvasManager : public ZELKSingleton<ZELKCanvasManager> {
 public:
  enum class EQIXCanvasType { SubCanvas, MainCanvas, DefaultPopupCanvas };

  struct UICanvases {
    std::string name;
    EQIXCanvasType Type = EQIXCanvasType::SubCanvas;
    Ref<ZELKCanvas> UICanvas;
  };

  UIExpansion ExpansionSettings;
  std::vector<UICanvases> Canvases;

  static Ref<ZELKCanvas> MainCanvas() { return Instance->mainCanvas; }
  static Ref<ZELKCanvas> PopupCanvas() { return Instance->defaultPopupCanvas; }
  static Ref<ZELKCanvas> GetCanvas(const std::string& name);

 private:
  void Wake() override;
  Ref<ZELKCanvas> FirstOf(EQIXCanvasType type, const std::string& description) const;

  Ref<ZELKCanvas> mainCanvas, defaultPopupCanvas;
};

}  // namespace glimmora
