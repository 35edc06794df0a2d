/*
 * Turns the popup events into calls on popups. An open request looks for the popup among those
 * already created, or else builds it under the canvas its library row names, then raises it above
 * its siblings and opens it. Closing by name does nothing if that popup was never created.
 */
#include "framework/ui/ZELKPopupManager.h"

#include <ranges>

#include "engine/services/Log.h"
#include "framework/ui/ZELKPopupBase.h"

namespace glimmora {
namespace {

// Skips references whose popup is gone, so a destroyed popup counts as not created.
Ref<ZELKPopupBase> FindCreated(const std::string& name) {
  for (Ref<ZELKPopupBase> popup : ZELKPopupBase::ListPopup) {
    if (popup && popup->PopupName == name) return popup;
  }
  return {};
}

}  // namespace

void ZELKPopupManager::Wake() {
  SetAsSingleton(*this, true);
  // A doomed duplicate must not subscribe, or a request could be answered twice.
  if (Object().IsDoomed()) return;
  UIEvent::OpenPopup.Add(this, &ZELKPopupManager::OpenPopup);
  UIEvent::ClosePopup.Add(this, &ZELKPopupManager::ClosePopup);
  UIEvent::CloseAllPopups.Add(this, &ZELKPopupManager::CloseAllPopups);
}

void ZELKPopupManager::OpenPopup(const std::string& name) {
  Ref<ZELKPopupBase> popup = FindCreated(name);
  if (!popup) popup = Create(name);
  if (!popup) return Log::Warning("<ZELK> Popup [ " + name + " ] has no template or no canvas.");
  popup->Object().SetAsLastSibling();
  popup->Open();
}

void ZELKPopupManager::ClosePopup(const std::string& name) {
  if (const auto popup = FindCreated(name)) popup->Close();
}

void ZELKPopupManager::CloseAllPopups() {
  // A copy, since closing a popup may change `StackPopup` under the loop.
  const auto open = ZELKPopupBase::StackPopup;
  for (Ref<ZELKPopupBase> popup : open | std::views::reverse) {
    if (popup && popup->IsRunning()) popup->CloseDirectly();
  }
}

Node ZELKPopupManager::ParentFor(const std::string& canvasName) const {
  // The default name never reaches `MorePopupCanvas`, so a row of that name there has no effect.
  if (canvasName == ZELKPopupLibrary::DefaultCanvas) return DefaultPopupCanvasParent;
  const auto row = std::ranges::find(MorePopupCanvas, canvasName, &TargetCanvasRow::name);
  return row == MorePopupCanvas.end() ? nullptr : row->Canvas;
}

Ref<ZELKPopupBase> ZELKPopupManager::Create(const std::string& name) const {
  const auto* row = Library().GetWindow(name);
  const Node parent = row ? ParentFor(row->CanvasName) : nullptr;
  if (!parent) return {};
  const auto build = [row](Node root) {
    root->Stretch();
    row->Template(root);
    // Must follow the template, which puts the popup on the root; `FindCreated` later goes by this
    // name.
    Ref(root->Get<ZELKPopupBase>())->PopupName = row->name;
  };
  return parent->Instantiate(build, name)->Get<ZELKPopupBase>();
}

}  // namespace glimmora
