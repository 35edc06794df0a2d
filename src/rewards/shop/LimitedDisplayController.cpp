/*
 * Shows the limited packages that are not yet sold out. Expand and Shrink each work out the list
 * afresh, then set the boards and the buttons to match, so a purchase shows at the next call.
 */
#include "rewards/shop/LimitedDisplayController.h"

#include "framework/core/ListExtensions.h"
#include "game/progress/PlayerManager.h"

namespace glimmora {

using ListExtensions::Contains;

void LimitedDisplayViewer::UpdateView(int showCount, std::vector<EShopItem> items) {
  // Cutting the list to one random item makes its size equal the count, which the next line
  // requires: a count of 2 with 3 items would show no board.
  if (showCount == 1 && items.size() > 1) items = {ListExtensions::Pick(items)};
  for (const auto& [item, board] : Boards) board->SetActive(showCount == std::ssize(items) && Contains(items, item));
}

void LimitedDisplayViewer::SetButtons(bool showRibbon, bool showExpandButton, bool showShrinkButton) {
  RibbonArea->SetActive(showRibbon);
  ExpandButtonArea->SetActive(showExpandButton);
  ShrinkButtonArea->SetActive(showShrinkButton);
}

std::vector<EShopItem> LimitedDisplayController::Availables() {
  auto packages = ListExtensions::ToNewList(LimitedPackages);
  std::erase_if(packages, [](EShopItem item) { return Contains(PlayerManager::Shop.LimitedSoldOut, item); });
  return packages;
}

void LimitedDisplayController::Wake() {
  ExpandButton->OnClick.Add(this, &LimitedDisplayController::Expand);
  ShrinkButton->OnClick.Add(this, &LimitedDisplayController::Shrink);
}

void LimitedDisplayController::Expand() {
  const auto packages = Availables();
  Viewer->UpdateView(static_cast<int>(packages.size()), packages);
  Viewer->SetButtons(true, false, true);
}

void LimitedDisplayController::Shrink() {
  const auto packages = Availables();
  // With none left, the count is 0 and every board and the ribbon are hidden; with exactly one,
  // there is nothing to expand.
  Viewer->UpdateView(packages.empty() ? 0 : 1, packages);
  Viewer->SetButtons(!packages.empty(), packages.size() > 1, false);
}

}  // namespace glimmora
