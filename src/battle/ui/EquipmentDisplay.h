#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/Enums.h"

namespace glimmora {

class ZELKLocalizer;

// An equipped item in the battle's top bar.
class EquipmentDisplay : public Component {
 public:
  Ref<ui::Image> Back, Icon;

  // An item that the player has never owned leaves the slot empty.
  void Setup(EEquipment equipment);
  void Hide();
};

// Describes `BlackBoard::InfoTargetEquipment` when it is switched on. The battle goes on behind it.
class WhatIsThisEquipmentPopup : public Component {
 public:
  Ref<ui::Button> CloseButton;
  Ref<ui::Image> Icon, Back;
  Ref<ui::Label> Level;
  Ref<ZELKLocalizer> NameLabel, Description;

  void Hide() { SetActive(false); }

 private:
  void Wake() override { CloseButton->OnClick.Add(this, &WhatIsThisEquipmentPopup::Hide); }
  void OnEnable() override;
};

}  // namespace glimmora
