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
  Ref<ui::Image> Progress;
  Ref<ui::Label> Level, StackLabel, UnlockStage;
  Ref<ui::Shine> Shiny;
  Node SelectedFrame, LevelPlate, ProgressBack, LevelUpArrow, NewBadge, PadLock, UnlockSign;

  // Forward is expanded.
  Ref<ZELKTweener> ExpandTween;
  // Holds the buttons, and is there only while the slot is not fully collapsed.
  Node Drawer;
  Node InfoButton, LevelUpButton, UseButton;
  // Stands in the use button's place when it is in use; each twin has its own for what is not owned.
  Node OnUseDisabler;

  void Show(const Collectible& item);

 protected:
  virtual void UpdatePortrait(const Collectible& item) = 0;
  virtual void ShowNotOwned(bool shown) = 0;

 private:
  void Wake() override;
  void OnExpandProgress(float progress);
  void UpdateProgress(const Collectible& item);
  void SetExpandState(const Collectible& item);
};

class DeckCatSlotViewer : public DeckSlotViewer {
 public:
  // The back is the frame of the cat's element.
  Ref<ui::Image> CatPortrait, Back;
  Node NotAvailableDisabler;

 private:
  void UpdatePortrait(const Collectible& cat) override;
  void ShowNotOwned(bool shown) override { NotAvailableDisabler->SetActive(shown); }
};

class DeckEquipmentSlotViewer : public DeckSlotViewer {
 public:
  Ref<ui::Image> EquipmentIcon, EquipmentBack;
  Node UnknownDisabler;

 private:
  void UpdatePortrait(const Collectible& equipment) override;
  void ShowNotOwned(bool shown) override { UnknownDisabler->SetActive(shown); }
};

}  // namespace glimmora
