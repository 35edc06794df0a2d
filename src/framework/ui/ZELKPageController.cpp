/*
 * Switches pages by broadcast: each controller hears the name being opened, and the one that bears
 * it opens while a current one with another name leaves. Each changes only its own flag, so until
 * the event has reached them all, two pages or none may count as current.
 */
#include "framework/ui/ZELKPageController.h"

namespace glimmora {

Ref<ZELKPageController> ZELKPageController::GetCurrentPage() {
  for (Ref<ZELKPageController> page : ListZELKPages) {
    if (page && page->isCurrentPage) return page;
  }
  return {};
}

void ZELKPageController::OnBackButton() {
  if (Manager) Manager->OnBackButton();
}

void ZELKPageController::Wake() {
  ListZELKPages.push_back(this);
  UIEvent::OpenPage.Add(this, &ZELKPageController::OnOpenPage);
  if (!Manager) Manager = Object().Get<ZELKPageManager>();
  OnAwake();
}

void ZELKPageController::OnOpenPage(const std::string& name) {
  if (name == PageName) {
    Open();
  } else if (isCurrentPage) {
    LeaveFor(name);
  }
}

void ZELKPageController::Open() {
  OnStartOpenPage(PageName);
  for (Ref<ZELKPanel> panel : ViewsToShow) panel->ShowZELKPanel();
  for (Ref<ZELKPanel> panel : PanelToHide) panel->HideZELKPanel();
  CurrentPage = this;
  // Set before the setup runs, so that the setup already finds this page current.
  isCurrentPage = true;
  if (Manager) Manager->RunSetup();
}

void ZELKPageController::LeaveFor(const std::string& name) {
  const auto leadsThere = [&](const QIXPageNode& node) { return node.PageToGo && node.PageToGo->PageName == name; };
  // The first node that leads to the named page decides; without one, the page is left with its
  // panels as they are.
  if (const auto node = std::ranges::find_if(QIXPageNodes, leadsThere); node != QIXPageNodes.end()) {
    for (Ref<ZELKPanel> panel : node->ViewsToHide) {
      if (panel->Object().IsActiveInScene()) panel->HideZELKPanel();
    }
  }
  isCurrentPage = false;
}

}  // namespace glimmora
