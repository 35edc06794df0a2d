#pragma once

#include "engine/render/Camera.h"
#include "framework/core/ZELKSingleton.h"
#include "framework/ui/ZELKPopupLibrary.h"

namespace glimmora {

class ZELKPopupBase;

// Answers the popup events. A popup is created from the library on its object at the first request, and then kept.
class ZELKPopupManager : public ZELKSingleton<ZELKPopupManager> {
 public:
  struct TargetCanvasRow {
    std::string name;
    Node Canvas;
  };

  // Shows every popup; screen points of popup pictures are taken through it.
  Ref<Camera> DefaultPopupCamera;
  Node DefaultPopupCanvasParent;
  std::vector<TargetCanvasRow> MorePopupCanvas;

  Template GetBack(const std::string& name) const { return Library().GetBack(name); }

 private:
  void Wake() override;
  void OpenPopup(const std::string& name);
  void ClosePopup(const std::string& name);
  void CloseAllPopups();

  const ZELKPopupLibrary& Library() const { return *Ref(Object().Get<ZELKPopupLibrary>()); }
  Node ParentFor(const std::string& canvasName) const;
  Ref<ZELKPopupBase> Create(const std::string& name) const;
};

}  // namespace glimmora
