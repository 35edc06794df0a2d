#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/ZELKPopupBase.h"
#include "scenes/widgets/Widget.h"

namespace glimmora {

class ZELKPopupLibrary;

enum class Backdrop { Blur, Black };

void AddBackdrops(ZELKPopupLibrary& library);
void PreparePopup(ZELKPopupBase& popup, Backdrop backdrop);

// Makes a template's root a popup. What it shows goes into `PopupBody` or `Window`.
template <class T>
T& Popup(Node root, Backdrop backdrop = Backdrop::Blur) {
  T& popup = root->Add<T>();
  PreparePopup(popup, backdrop);
  return popup;
}

// The part of a popup that grows and fades in with it.
Widget<SceneObject> PopupBody(Node root);
// A popup's body as a titled panel.
Widget<ui::Image> Window(Node root, const std::string& titleKey, Vec2 size);

// The same panel outside a popup. The title's ribbon takes its top 110 units.
Widget<ui::Image> TitledPanel(Node parent, const std::string& titleKey, Vec2 size);
Widget<ui::Image> TitleRibbon(Node parent, const std::string& key, const std::string& sprite = "ui/ribbon");
// Named "Close".
Widget<ui::Button> CloseCorner(Node window);
Widget<ui::Image> NewBadge(Node parent);

}  // namespace glimmora
