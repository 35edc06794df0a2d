/*
 * Finds popup and backdrop rows by exact name with a linear scan; a returned row pointer holds
 * only as long as `PopupWindows` is left unchanged.
 */
#include "framework/ui/ZELKPopupLibrary.h"

namespace glimmora {

const ZELKPopupLibrary::WindowRow* ZELKPopupLibrary::GetWindow(const std::string& name) const {
  const auto row = std::ranges::find(PopupWindows, name, &WindowRow::name);
  return row == PopupWindows.end() ? nullptr : &*row;
}

Template ZELKPopupLibrary::GetBack(const std::string& name) const {
  const auto row = std::ranges::find(PopupBacks, name, &BackRow::name);
  return row == PopupBacks.end() ? Template() : row->Template;
}

}  // namespace glimmora
