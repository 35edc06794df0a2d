/*
 * Builds the bar along the top of the battle screen and the two windows that go with it, and
 * gathers their parts in one BattleHud. BuildTopBar makes the panel, then a separately ordered
 * layer on it that carries the counter, equipment slots, buff icon and pause button. The quick
 * info and the pause window start hidden on canvases of their own, so the hud's references are
 * what tie them to the bar.
 */
#include "scenes/pages/battle/TopBar.h"

#include "battle/ui/BattleHud.h"
#include "battle/ui/EquipmentDisplay.h"
#include "battle/ui/PausePopup.h"
#include "battle/ui/RestEnemyCounter.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Effects.h"
#include "game/progress/DeckPlayData.h"
#include "scenes/widgets/Widgets.h"

namespace glimmora {
namespace {

// Grows in as a popup does, but on real time, since the pause window stops the game's.
class PopIn : public Component {
  // Started on enabling, so the growth replays each time a hidden window is shown.
  void OnEnable() override { StartRoutine(Grow()); }

  Routine Grow() {
    // The test comes before the step, so the last pass has t at 1 or above. At 0.1 s a frame, t
    // runs 0.45, 0.91, 1.36.
    for (float t = 0; t < 1;) {
      t += Time::UnscaledDelta() / 0.22f;
      // Unclamped, so that the curve's overshoot carries the scale past full size: a curve value
      // of 1.1 gives 0.82 + 0.18 * 1.1 = 1.018.
      Object().LocalScale = Vec3(LerpUnclamped(0.82f, 1, AnimationCurve::Overshoot()(t)));
      co_await NextFrame();
    }
  }
};

Ref<RestEnemyCounter> BuildCounter(Node bar) {
  const auto counter =
      Picture(bar, "ui/counter").Named("EnemyCounter").Size(260, 104).At(side::Left, 170, 0).With<RestEnemyCounter>();
  // Both icons have the same place, so they overlap whenever both are shown.
  counter->SoldierIcon = Picture(counter, "enemies/soldier_icon").At(side::Left, 40, 2);
  counter->BossIcon = Picture(counter, "enemies/boss_icon").At(side::Left, 40, 2);
  counter->RestCount = Text(counter).FontSize(theme::ButtonText).Stretch(100, 0, 24, 0);
  return counter;
}

void BuildEquipmentSlots(Node bar, BattleHud& hud) {
  const auto row = Row(bar, 16);
  // Both lists grow together, so one index finds a slot's display and its button.
  for (int i = 0; i < DeckPlayData::MaxSlotCount; ++i) {
    const auto slot = Picture(row, "ui/well").Named("Equipment" + std::to_string(i)).Size(124).With<EquipmentDisplay>();
    // Scaled instead of sized: a factor of 124 / 240 brings a picture 240 wide to the slot's 124.
    slot->Back = Picture(slot, "equipment/back_0").Scale(124.0f / 240);
    slot->Icon = Picture(slot, "equipment/dice").Stretch(10);
    hud.EquipmentDisplays.push_back(slot);
    hud.EquipmentDisplayButtons.push_back(Tappable(slot));
  }
}

Node BuildQuickInfo(Node canvas) {
  const auto info = Picture(canvas, "ui/window")
                        .Named("QuickInfo")
                        .Size(1280, 440)
                        .At(side::Top, 0, -440)
                        .BlockInput()
                        .Hidden()
                        .With<WhatIsThisEquipmentPopup>();
  info.With<PopIn>();
  const auto card = Picture(info, "equipment/back_0").Size(270).At(side::Left, 200, 24);
  info->Back = card;
  info->Icon = Picture(card, "equipment/dice").Stretch(24);
  info->Level = Text(card).Named("Level").Size(260, 70).At(side::Bottom, 0, -30);
  info->NameLabel =
      Label(info).Named("Name").FontSize(76).Tint(theme::Gold).Align(side::Left).Size(760, 100).At(130, 120);
  info->Description =
      Label(info).Named("Description").FontSize(52).Wrap().Align(side::TopLeft).Size(830, 220).At(165, -60);
  info->CloseButton = CloseCorner(info);
  return info;
}

Node BuildPauseWindow(Node canvas) {
  const auto pause = Group(canvas, "PauseWindow").Stretch().Hidden().With<PausePopup>();
  const auto backdrop = Group(pause, "Backdrop").Stretch().With<ui::BlurImage>().Tint(theme::Night.WithAlpha(0.62f));
  backdrop->Strength = 3;
  pause->OverlayAsButton = TapArea(backdrop);

  // The growth is on the window alone, so the backdrop covers the screen from the first frame.
  const auto window = TitledPanel(pause, "PAUSE_TITLE", {1120, 960}).With<PopIn>();
  Picture(window, "cats/wind_normal").Size(360).At(0, 170);
  Label(window, "PAUSE_NOTE").Size(960, 150).Wrap().At(0, -110);
  pause->HomeButton = IconTextButton(window, "icons/home", "PAUSE_HOME", Tone::Info).Named("Home").At(-245, -320);
  pause->ResumeButton = IconTextButton(window, "icons/play", "RESUME", Tone::Primary).Named("Resume").At(245, -320);
  pause->CloseButton = CloseCorner(window);
  return pause;
}

}  // namespace

Ref<BattleHud> BuildTopBar(Node canvas, int contentsOrder, Node infoCanvas, Node fullScreenCanvas) {
  const auto hud = Picture(canvas, "ui/panel").Named("TopBar").Size(1416, 164).At(side::Top, 0, -88).With<BattleHud>();
  const auto contents = Group(hud, "Contents").Stretch().With<Layer>();
  contents->Camera = canvas->Get<ui::Canvas>()->Camera;
  contents->Order = contentsOrder;
  hud->EnemyCounter = BuildCounter(contents);
  BuildEquipmentSlots(contents, *hud);
  hud->BuffIcon = Picture(contents, "battle/buff").At(side::Right, -250, 0);
  hud->PauseButton = IconButton(contents, "icons/pause", Tone::Plain).Named("Pause").Size(130).At(side::Right, -92, 0);
  hud->EquipmentFastInfoPopup = BuildQuickInfo(infoCanvas);
  hud->PauseWindow = BuildPauseWindow(fullScreenCanvas);
  return hud;
}

}  // namespace glimmora
