/*
 * Declares the controllers that fill the info popups; their UpdateViewer is called again on every
 * redraw, with the cat or item to show.
 */
#pragma once

#include "lobby/popups/InfoPopupViewer.h"

namespace glimmora {

class CatInfoPopupController : public Component {
 public:
  Ref<CatInfoPopupViewer> Viewer;

  void UpdateViewer(ECat cat);

 private:
  void UpdateStats(ECat cat, const Collectible& shown);
  void UpdateSkill(ECat cat);
};

class EquipmentInfoPopupController : public Component {
 public:
  Ref<EquipmentInfoPopupViewer> Viewer;

  void UpdateViewer(EEquipment equipment);
};

}  // namespace glimmora
