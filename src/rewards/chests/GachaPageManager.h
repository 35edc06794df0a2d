#pragma once

#include "engine/ui/Button.h"
#include "rewards/chests/ChestDraw.h"
#include "rewards/chests/GachaResult.h"
#include "rewards/common/RewardPage.h"

namespace glimmora {

// Opens `BlackBoard::ChestToOpen`. The gifts are credited and saved before anything moves.
class GachaPageManager : public RewardPage {
 public:
  static constexpr int SlotsPerRow = 4;

  // The opener's continuation, which leaves the page. It is cleared before it runs, so it may add the next one.
  static inline Event<> OnGachaResultConfirmed;
  static inline Event<> OnAddStar, OnAddRuby;

  Ref<ui::Button> AnywhereButton, ConfirmButton, ChestAsButton;
  // The three stages: the closed chest, the reveals and the summary.
  Node Gift, Gacha, Result;
  Ref<ui::Image> Chest, ChestBack;
  Ref<ZELKLocalizer> ChestName;
  Ref<glimmora::GachaResult> GachaResult;
  Ref<GachaFlash> Flash;
  Sprite YellowLight, BlueLight, PinkLight;
  Node Ribbon;
  std::vector<Node> FinalRows;
  std::vector<Ref<GachaResultMiniSlot>> GachaResultMiniSlots;
  AudioClip BoxOpenSound;

  // Among those that the player's highest stage has unlocked.
  static ECat RandomCat(ETier tier);
  static EEquipment RandomEquipment();

  // In the order of their reveals.
  const std::vector<GiftData>& Gifts() const { return ListGift; }

  void Initialize() override;
  void Setup() override;
  void OnBackButton() override;

 private:
  void ResetPage();
  void FillGiftList(EChest chest);
  void ShowChest(EChest chest);
  Routine ProcessOpen();
  Routine Shake();
  Routine Swing(int times, float halfDuration, float from);
  Routine RevealGifts();
  Routine Summarize();
  Node TargetRow(int slotIndex) const { return FinalRows.at(slotIndex / SlotsPerRow); }

  void AllowNext() { allowNext = true; }
  void OnClickChest();
  void OnClickAnywhere();
  void OnClickConfirm();

  std::vector<GiftData> ListGift;
  // The gift on show.
  size_t current = 0;
  bool chestClicked = false, allowNext = false, anywhereClicked = false, skipResult = false;
};

}  // namespace glimmora
