/*
 * Applies one scaling rule to the listed canvases on waking and then answers lookups by name or
 * role. The main and popup canvases are found once, in `Wake`, so later changes to the list don't
 * reach them, while `GetCanvas` searches the list at each call.
 */
#include "framework/ui/ZELKCanvasManager.h"

#include "engine/services/Log.h"

namespace glimmora {

void ZELKCanvas::Apply(const UIExpansion& expansion) {
  using enum ui::EScreenMatchMode;
  auto& scaler = *Ref(Object().Get<ui::CanvasScaler>());
  scaler.ReferenceResolution = expansion.ReferenceResolution;
  // Equal flags need no favoured axis. Otherwise, growth in width alone matches by 1, which holds
  // the height, and growth in height alone matches by 0, which holds the width.
  if (expansion.Width == expansion.Height) {
    scaler.ScreenMatchMode = expansion.Width ? Expand : Shrink;
  } else {
    scaler.ScreenMatchMode = MatchWidthOrHeight;
    scaler.MatchWidthOrHeight = expansion.Width ? 1 : 0;
  }
}

Ref<ZELKCanvas> ZELKCanvasManager::GetCanvas(const std::string& name) {
  const auto row = std::ranges::find(Instance->Canvases, name, &UICanvases::name);
  return row == Instance->Canvases.end() ? nullptr : row->UICanvas;
}

void ZELKCanvasManager::Wake() {
  SetAsSingleton(*this, true);
  for (const UICanvases& row : Canvases) row.UICanvas->Apply(ExpansionSettings);
  mainCanvas = FirstOf(EQIXCanvasType::MainCanvas, "Main Canvas");
  defaultPopupCanvas = FirstOf(EQIXCanvasType::DefaultPopupCanvas, "Default Popup Canvas");
}

Ref<ZELKCanvas> ZELKCanvasManager::FirstOf(EQIXCanvasType type, const std::string& description) const {
  const auto row = std::ranges::find(Canvases, type, &UICanvases::Type);
  if (row != Canvases.end()) return row->UICanvas;
  Log::Info("QIX Canvas Manager failed to find [ " + description + " ].");
  return {};
}

}  // namespace glimmora
