/*
 * Holds the parts of a package's board: a controller that hands its data to the viewer, and an
 * independent light effect that runs while its object is enabled.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/localization/ZELKLocalizer.h"
#include "game/data/ShopDataLibrary.h"

namespace glimmora {

class LimitedShopItemViewer : public Component {
 public:
  Ref<ZELKLocalizer> Title, OpenChestName;
  Ref<ui::Image> ShopItemChest, OpenChestIcon;
  Ref<ui::Label> RubyAmount, ChestOpenTrialCount;

  void UpdateBoard(const PackageShopItemData& data);
};

// One package's board.
class LimitedShopItemController : public Component {
 public:
  PackageShopItemData Data;
  Ref<LimitedShopItemViewer> Viewer;

 private:
  // The board is filled on enabling only, so a change to Data shows when the object is next
  // enabled.
  void OnEnable() override { Viewer->UpdateBoard(Data); }
};

// Sweeps a band of light over a board, again and again.
class LimitedBoardShiny : public Component {
 public:
  Node Target;
  Vec2 StartPosition{0}, EndPosition{0};
  // In seconds. StartDelay is waited out once per enabling, DelayDuration after every sweep.
  float StartDelay = 0, MoveDuration = 1, DelayDuration = 1;

 private:
  void OnEnable() override { RestartRoutine(shining, Shine()); }
  void OnDisable() override { shining.Stop(); }

  Routine Shine();

  RoutineHandle shining;
};

}  // namespace glimmora
