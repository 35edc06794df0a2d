/*
 * Derives the widths and places of the tabs from the rows of the model.
 */
#include "lobby/navigation/NaviButtonModel.h"

#include <stdexcept>

namespace glimmora {

float NaviButtonModel::RestWidth() const {
  // With three rows and a rate of 0.4, each other tab gets 0.6 / 2 = 0.3. Fewer than two rows give
  // 0, as there is nothing to divide among.
  return LastOrder() < 1 ? 0 : (1 - ActiveTabOccupyRate) / static_cast<float>(LastOrder());
}

int NaviButtonModel::OrderOf(ENaviTab tab) const {
  const auto row = std::ranges::find(DB, tab, &NaviButtonSetupData::Tab);
  if (row == DB.end()) throw std::logic_error("A tab has no row in the navigation bar's model");
  return row->SortingOrder;
}

}  // namespace glimmora
