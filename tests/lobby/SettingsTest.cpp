/*
 * Opens the settings and tutorial popups in a simulated game and checks both the visible result
 * and what lands in the key-value store. A restart is played by handing the values saved by one
 * run to a second game. Keys that the player has not touched must stay absent, so several checks
 * look for missing keys as well as for stored ones.
 */
#include <gmock/gmock.h>

#include "framework/audio/ZELKAudioManager.h"
#include "game/data/DataManager.h"
#include "lobby/settings/SettingsPopup.h"
#include "support/GameRig.h"

namespace glimmora {
namespace {

void OpenSettings(GameRig& game) {
  game.TapWhenReady("Settings");
  game.AwaitPopup("SETTINGS");
}

// Tests compare the returned names with each other, so they need not know which sprite marks the
// chosen language.
std::string FrameOf(GameRig& game, const std::string& button) {
  return game.Find(button)->Get<ui::Image>()->Sprite.Name();
}

TEST(Settings, VolumesAndLanguageAreKeptOverARestart) {
  const Store::Values saved = EarlierRun([](GameRig& game) {
    game.Boot();
    OpenSettings(game);
    // A tap lands on the middle of the slider and so sets it to about 0.5.
    game.Tap("SETTINGS/Music");
    game.Tap("SETTINGS/Language");
    game.TapWhenReady("LANGUAGE/Korean");
  });
  // The effects slider was left alone, so nothing is saved for it, and the next run must fall back
  // to full volume.
  EXPECT_FALSE(saved.contains(ZELKAudioManager::SFXSliderKey));

  GameRig game({.Saved = saved});
  game.Boot();
  EXPECT_EQ(game.TextOf("Play"), "시작");
  OpenSettings(game);
  EXPECT_NEAR(game.The<SettingsPopup>().BGMSlider->Value(), 0.5, 0.01);
  EXPECT_EQ(game.The<SettingsPopup>().SFXSlider->Value(), 1);
}

TEST(Settings, EachSliderSetsItsOwnVolumeAndKeyAtOnce) {
  GameRig game;
  game.Boot();
  OpenSettings(game);
  EXPECT_EQ(game.The<SettingsPopup>().BGMSlider->Value(), 1);
  EXPECT_EQ(game.The<SettingsPopup>().SFXSlider->Value(), 1);
  // The drag is longer than the screen is wide, which pulls the slider right down to 0.
  game.Drag("SETTINGS/Sound", {-500, 0});
  EXPECT_LT(game.Audio.Gains[ZELKAudioManager::SFXVolume], 0.001);
  EXPECT_EQ(game.Audio.Gains[ZELKAudioManager::BGMVolume], 1);
  // The second argument is the fallback for a missing key. It is 1 here, so reading 0 proves that
  // the value was really stored.
  EXPECT_EQ(game.Store.GetFloat("sfxSliderValue", 1), 0);
  EXPECT_FALSE(game.Store.Has("bgmSliderValue"));
  game.Tap("SETTINGS/Music");
  EXPECT_LT(game.Audio.Gains[ZELKAudioManager::BGMVolume], 1);
  EXPECT_NEAR(game.Store.GetFloat("bgmSliderValue", 1), 0.5, 0.01);
  EXPECT_EQ(game.Store.GetFloat("sfxSliderValue", 1), 0);
}

TEST(Settings, TheCurrentLanguageIsFramedFromTheFirstOpening) {
  GameRig game;
  game.Boot();
  OpenSettings(game);
  game.Tap("SETTINGS/Language");
  // Both names are taken before the choice changes; afterwards the two buttons must have swapped
  // them.
  const std::string selected = FrameOf(game, "LANGUAGE/English"), other = FrameOf(game, "LANGUAGE/Korean");
  EXPECT_NE(selected, other);

  game.TapWhenReady("LANGUAGE/Korean");
  EXPECT_EQ(FrameOf(game, "LANGUAGE/Korean"), selected);
  EXPECT_EQ(FrameOf(game, "LANGUAGE/English"), other);
  // The popup is not opened anew, so its title must change while it is there.
  EXPECT_EQ(game.TextOf("SETTINGS/Title"), "설정");
}

TEST(Settings, TheGearTurnsBackAlsoOnTheBackKey) {
  GameRig game;
  game.Boot();
  OpenSettings(game);
  EXPECT_NE(game.Find("Settings/gear")->LocalRotation, NoRotation);
  // The back key closes the popup without a tap on any of its buttons, and the gear must still
  // turn back.
  game.PressBack();
  game.Wait(0.5);
  EXPECT_EQ(game.Find("Settings/gear")->LocalRotation, NoRotation);
}

TEST(Tutorial, OpensByItselfUntilItHasBeenClosedAndIsShorterAfterwards) {
  GameRig game;
  game.Launch();
  game.AwaitPopup("TUTORIAL");
  EXPECT_TRUE(game.IsShown("TUTORIAL_AGAIN"));
  // Showing the tutorial stores nothing yet; the key is written by the time it has been closed.
  EXPECT_FALSE(game.Store.Has("tutorial"));
  // The expected number comes from the balance data, so the text must follow that data when it is
  // tuned.
  const int shortest = DataManager::Balance().LinkedLengthSpecial.back().Minimum;
  EXPECT_THAT(game.TextOf("TUTORIAL_SPECIAL"), testing::HasSubstr(std::to_string(shortest) + " or more"));
  const float firstHeight = game.Find("TUTORIAL/Window")->Size().y;
  game.Tap("TUTORIAL/Confirm");
  game.AwaitPopup("");
  EXPECT_EQ(game.Store.GetInt("tutorial"), 1);

  // Returning to MAIN is what could start the tutorial again, and the second of waiting gives it
  // time to appear.
  UIEvent::OpenPage("MAIN");
  game.Wait(1);
  EXPECT_EQ(game.Popup(), "");

  OpenSettings(game);
  game.Tap("SETTINGS/Tutorial");
  game.AwaitPopup("TUTORIAL");
  // Opened from the settings, the tutorial leaves this part out, and its window must shrink to
  // match.
  EXPECT_FALSE(game.IsShown("TUTORIAL_AGAIN"));
  EXPECT_LT(game.Find("TUTORIAL/Window")->Size().y, firstHeight);
}

}  // namespace
}  // namespace glimmora
