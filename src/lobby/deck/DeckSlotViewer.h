#pragma once

#include "engine/ui/Effects.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/tween/ZELKTweener.h"

namespace glimmora {

struct Collectible;

// The looks of one slot of the collection.
class DeckSlotViewer : public Component {
 public:
  Ref<ui::Image> Portrait, Back, Progress;
  Ref<ui::Label> Level, StackLabel, UnlockStage;
  Ref<ui::Shine> Shiny;
  Node SelectedFrame, LevelPlate, ProgressBack, LevelUpArrow, NewBadge, PadLock, UnlockSign;

  // Forward is expanded.
  Ref<ZELKTweener> ExpandTween;
  // Holds the buttons, and is there only while the slot is not fully collapsed.
  Node Drawer;
  Node InfoButton, LevelUpButton, UseButton;
  // These stand in the use button's place.
  Node OnUseDisabler, NotAvailableDisabler;

  void Show(const Collectible& item);

 protected:
  virtual void UpdateBack(const Collectible& item) = 0;

 private:
  void Wake() override;
  void OnExpandProgress(float progress);
  void UpdateProgress(const Collectible& item);
  void SetExpandState(const Collectible& item);
};

class DeckCatSlotViewer : public DeckSlotViewer {
  void UpdateBack(const Collectible& cat) override;
};

class DeckEquipmentSlotViewer : public DeckSlotViewer {
  void UpdateBack(const Collectible& equipment) override;
};

}  // namespace glimmora
