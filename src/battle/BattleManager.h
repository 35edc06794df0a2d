#pragma once

#include "battle/field/EnemyWaves.h"
#include "engine/scene/Event.h"
#include "engine/services/Audio.h"
#include "framework/ui/ZELKPageManager.h"

namespace glimmora {

class BattleHud;
class CameraShaker;
class ParticleSystem;
class ResultTextToast;
class SkillButton;
class StageNumberToast;

// The battle's page: sets a stage up, alternates the turns, and hands over to the page of its one result.
// It stays active on every page.
class BattleManager : public ZELKPageManager {
 public:
  // A deck cat's values for the running battle.
  struct PlayerBattleData {
    int Index = 0;
    EType Type{};
    ETier Tier{};
    ESkill Skill{};
    ECat Cat{};
    int Level = 1;
    // Skill points for each finished shot.
    float SP = 0;
    float StandardDamage = 0, CriticalRate = 0, CriticalWeight = 1;
  };

  static inline Ref<BattleManager> Instance;
  // In deck order.
  static inline std::vector<PlayerBattleData> ListPlayerBattleData;

  // The battle has been left, however it ended, or is about to be set up anew: whatever belongs to it must stop.
  static inline Event<> OnResetBattle;
  // The first fill has begun.
  static inline Event<> OnStartBattle;
  static inline Event<> OnEnemyTurnStart, OnFinishMoveAllEnemies;
  // First thing in a player turn, even in one that only announces the win.
  static inline Event<int> OnStartPlayerTurnIndex;
  // Just before input opens.
  static inline Event<> OnPlayerTurnStart;
  // The player's move has been taken, and the board carries it out.
  static inline Event<> OnActionEnd;
  // The result is decided.
  static inline Event<> OnFinishBattle;
  // A shot that killed its enemy flies on.
  static inline Event<class Projectile&> OnProjectilePenetrate;

  AudioClip BattleLoopClip, BossTransitionClip, BossLoopClip;
  AudioClip EnemyMoveSoundClip, ClearTextEffectSoundClip, EarthquakeSoundClip;
  Ref<BattleHud> Hud;
  // In deck order.
  std::vector<Ref<SkillButton>> SkillButtons;
  // Carries a component for each of the ten items.
  Node Equipments;
  Ref<glimmora::StageNumberToast> StageNumberToast;
  Ref<ResultTextToast> ClearTextToast;
  std::vector<Ref<ParticleSystem>> Confetti;
  Ref<CameraShaker> BattleFieldShaker;
  // The clean-up destroys what these hold.
  Node EnemyField, PuzzleBoard, ProjectileParent, BattleEffectParent;
  // It only switches off what these hold, so pooled effects belong here. Both lie at the world's origin.
  Node SkillEffectParent, TextEffectParent;
  Template MeteorDeathEffect, MineBombDeathEffect, PoisonedSkullEffectTemplate;

  EnemyWaves Waves;
  float OneTimeBuff = 1;
  int LinkedPuzzleLength = 0;
  // Counted enemy turns so far.
  int TurnIndex = 0;

  // Null when no deck cat is of that element.
  static const PlayerBattleData* FindPlayerData(EType type);

  void Setup() override;
  void OnBackButton() override;
  // Leaves the battle for another page. The field is emptied once it is out of sight.
  void Leave(const std::string& pageName);

  // The board has carried the player's action out.
  void OnFinishCombo() { StartRoutine(AwaitEndOfAction()); }
  void AddSkillPoint(int index, float skillPoint);
  void FreezeSpawnNewEnemies(int turnCount) { Waves.FrozenTurn += turnCount; }
  void PlayBossBGM();
  // Positions are in world space.
  void ShowEffect(const Template& effect, Vec3 position, float seconds);
  void ShowDeathEffect(Vec3 position, const std::string& cause);
  void ShowEnemyPoisoned(Vec3 position, float scale);

 private:
  void Wake() override;
  void StopBattle();
  Routine LateClearForSafe();
  void SetupClearObjects();
  void SetupSkillsAndEquipment();

  void FirstTurnSetup();
  void SetAsPlayingState();
  Routine AwaitFirstFill();
  void StartEnemyTurn(bool countTurn);
  Routine EnemyTurn();
  void EndEnemyTurn();
  void StartPlayerTurn();
  // The player has made a move, which the board is about to carry out.
  void OnFinishedPlayerTurnAction();
  Routine PassTurn();
  Routine AwaitEndOfAction();
  Routine AwaitEndOfSkills();

  bool IsUndecided() const;
  void Decide();
  void WinStage();
  void ForceWin();
  void AnnounceWin();
  void LoseAnimation();
  Routine Collapse();
  void ShowStageResult(bool clearStage) { Leave(clearStage ? "CLEAR" : "FAILED"); }

  // The last enemy is gone.
  bool StageWinFlag = false;
  // The clear toast or the loss has begun.
  bool ResultFlag = false;
};

}  // namespace glimmora
