#pragma once

#include "engine/scene/Component.h"

namespace glimmora {

// The templates of all popups and backdrops. Of several rows of one name, the first counts.
class ZELKPopupLibrary : public Component {
 public:
  static constexpr const char* DefaultCanvas = "default";

  struct WindowRow {
    std::string name;
    std::string CanvasName = DefaultCanvas;
    glimmora::Template Template;
  };

  struct BackRow {
    std::string name;
    glimmora::Template Template;
  };

  std::vector<WindowRow> PopupWindows;
  std::vector<BackRow> PopupBacks;

  // Null, or empty, for an unknown name.
  const WindowRow* GetWindow(const std::string& name) const;
  Template GetBack(const std::string& name) const;
};

}  // namespace glimmora
