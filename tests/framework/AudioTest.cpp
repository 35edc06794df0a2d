/*
 * Checks music, sound effects and volumes through ZELKAudioManager, while the rig's audio records
 * the names played, the current music and the mixer's gains. BuildAudio gives the manager its
 * three sources and adds a player on the same node. Tests of transitions let time pass between
 * requests to see which pending music survives.
 */
#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "framework/audio/OnClickSoundButton.h"
#include "framework/audio/ZELKAudioManager.h"
#include "framework/audio/ZELKAudioPlayer.h"
#include "framework/ui/ZELKPopupBase.h"
#include "support/Rig.h"

namespace glimmora {
namespace {

using testing::ElementsAre;

void BuildAudio(Node root) {
  auto& manager = root->Add<ZELKAudioManager>();
  manager.BGMSource = root->Add<AudioSource>();
  manager.BGMTransition = root->Add<AudioSource>();
  manager.SFXSource = root->Add<AudioSource>();
  root->Add<ZELKAudioPlayer>();
}

class Sound : public testing::Test {
 protected:
  // A slider value is saved for music alone, so the effects volume shows the default, which is
  // full.
  Rig rig{{.Saved = {{"bgmSliderValue", 0.5}}}};
  // Members are initialised in the order they are declared, and this one builds into the rig, so
  // the rig has to stand above it.
  ZELKAudioManager& audio = *rig.Build(BuildAudio)->Get<ZELKAudioManager>();
  const AudioClip lobby{"music/lobby"}, battle{"music/battle"}, boss{"music/boss"};
  const AudioClip jingle{"jingles/boss_transition"};
};

TEST_F(Sound, SlidersSetTheVolumesFromSilenceToFull) {
  EXPECT_NEAR(rig.Audio.Gains.at("BGMVolume"), 0.5, 1e-5);
  EXPECT_EQ(rig.Audio.Gains.at("SFXVolume"), 1);

  // Decibels are 20 times the base-ten logarithm, so 0.1 gives -20. Zero, negative values and NaN
  // drop to -80, which counts as silence, and infinity is held to 1.
  const struct {
    float Slider, Decibels, Gain;
  } cases[] = {{1, 0, 1}, {0.1f, -20, 0.1f}, {0, -80, 0}, {-1, -80, 0}, {NAN, -80, 0}, {INFINITY, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Slider);
    EXPECT_FLOAT_EQ(ZELKVolume::Slider2MixerVolume(c.Slider), c.Decibels);
    audio.SetSFXVolume(c.Slider);
    EXPECT_FLOAT_EQ(rig.Audio.Gains.at("SFXVolume"), c.Gain);
  }
}

TEST_F(Sound, MusicThatIsPlayingIsNotRestarted) {
  audio.PlayBGM(lobby);
  audio.PlayBGM(lobby);
  // The target is already playing, so neither the jingle nor a restart may follow.
  audio.PlayBGMTransition(jingle, 0, lobby);
  rig.Wait(1);
  EXPECT_THAT(rig.Audio.Played, ElementsAre("music/lobby"));

  // After a stop the same clip has to play again, so remembering the last clip asked for is not
  // enough.
  audio.StopBGM();
  EXPECT_EQ(rig.Audio.Music, "");
  audio.PlayBGM(lobby);
  EXPECT_EQ(rig.Audio.Music, "music/lobby");
}

TEST_F(Sound, ATransitionWaitsInGameTime) {
  audio.PlayBGM(battle);
  audio.PlayBGMTransition(jingle, 1, boss);
  // The jingle's second is nearly over when time stops. Two seconds of stopped time add nothing,
  // and 0.2 more take it past the end.
  rig.Wait(0.9);
  Time::Scale = 0;
  rig.Wait(2);
  EXPECT_EQ(rig.Audio.Music, "");
  Time::Scale = 1;
  rig.Wait(0.2);
  EXPECT_THAT(rig.Audio.Played, ElementsAre("music/battle", "jingles/boss_transition", "music/boss"));
}

TEST_F(Sound, TheLaterRequestForMusicWins) {
  audio.PlayBGMTransition(jingle, 1, boss);
  // This has to cancel the pending transition, or the boss music would replace the lobby's a
  // second later.
  audio.PlayBGM(lobby);
  rig.Wait(2);
  EXPECT_EQ(rig.Audio.Music, "music/lobby");

  audio.PlayBGMTransition(jingle, 1, boss);
  rig.Wait(0.5);
  // The second transition begins at 0.5 seconds, before the first is due, so the boss music must
  // not be heard at all.
  audio.PlayBGMTransition(jingle, 1, battle);
  rig.Wait(2);
  EXPECT_EQ(rig.Audio.Music, "music/battle");
  EXPECT_EQ(rig.Audio.Count("music/boss"), 0);
}

TEST_F(Sound, NamesAreLookedUpInTheGamesLibrary) {
  const Node button = rig.Build([](Node object) {
    object->Add<ui::Button>();
    object->Add<OnClickSoundButton>();
  });
  button->Get<ui::Button>()->OnClick();
  audio.PlaySFX("purchase");
  // Names are case-sensitive: this one is not found and plays nothing.
  audio.PlaySFX("PURCHASE");
  ZELKPopupBase::PlayDefaultPopupInAudioClip();
  ZELKPopupBase::PlayDefaultPopupOutAudioClip();
  EXPECT_THAT(rig.Audio.Played, ElementsAre("ui/click", "ui/purchase", "ui/popup_in", "ui/popup_out"));
}

}  // namespace
}  // namespace glimmora
