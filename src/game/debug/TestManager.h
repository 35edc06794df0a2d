#pragma once

#include "engine/scene/Component.h"
#include "engine/services/Clock.h"
#include "game/common/Enums.h"

namespace glimmora {

namespace ui {
class InputField;
class Label;
}  // namespace ui
class AdModule;

// The developers' panel. It tells the rest of the game what it has changed only through its events.
class TestManager : public Component {
 public:
  // Empty in a game without the panel.
  static inline Ref<TestManager> Instance;
  static inline Event<> OnAddStar, OnAddRuby, OnAddCat, OnAddEquipment;
  static inline Event<> OnForceWin, OnForceLose, RunTestBoss;
  // The stage that Play starts, and the highest reached, have been set.
  static inline Event<> OnJumpStage;

  // The panel removes itself when it wakes.
  bool DESTROY_ON_BUILD = true;
  Node LobbyWindow, BattleWindow, ResultWindow;
  // A stage's number, and a time of day as HHMMSS.
  Ref<ui::InputField> StageInputField, TimeInputField;
  Ref<ui::Label> GameTimer;
  int TestMaxLevel = 50;
  Ref<AdModule> BirchAds_Module, AlderAds_Module, HelixAds_Module;

  // What the panel needs of the storeys above it.
  std::function<void(int buttonIndex, float share)> AddSkillPoint;
  // The clear page's key bar, which takes the keys while it is shown.
  std::function<void(int count)> RoyalKeyDisplay;
  // It also ends a battle, which would otherwise go on behind the lobby.
  std::function<void()> GoToMainTab;
  // The chests and the buff that are owed to the player, which a reset takes away with the rest.
  std::function<void()> ForgetOwedRewards;

  void FoldLobbyButtons() { Fold(LobbyWindow); }
  void FoldBattleButtons() { Fold(BattleWindow); }
  void FoldResultButtons() { Fold(ResultWindow); }

  void AddStar10000();
  void AddRuby10000();
  void AddAllCats100();
  void AddAllEquipments100();
  void AddRoyalKey();
  void AllMax();
  void AllLevelPlusOne();
  void JumpStage();
  void JumpTime();
  void ResetData();

  // These three do nothing outside a running battle.
  void FillAllSkills();
  void ForceWin();
  void ForceLose();
  // From the main page only, with no popup over it.
  void DirectFightBoss(EType typeIndex);

  // Past the ad system, so there is no reward.
  void ShowBirchAd() { ShowAdOf(BirchAds_Module); }
  void ShowAlderAd() { ShowAdOf(AlderAds_Module); }
  void ShowHelixAd() { ShowAdOf(HelixAds_Module); }

 private:
  static void Fold(Node window) { window->SetActive(!window->IsActiveSelf()); }
  static void ShowAdOf(Ref<AdModule> module);

  void Wake() override;
  void UpdateGameTime(DateTime now);
  Routine ReturnToMainPage();
};

}  // namespace glimmora
