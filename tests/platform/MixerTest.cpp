/*
 * Starts short recordings on a Mixer and checks the exact samples that it adds to a buffer of
 * music.
 */
#include <gmock/gmock.h>

#include "platform/sound/Mixer.h"

namespace glimmora {
namespace {

using testing::Each;
using testing::ElementsAre;

std::vector<float> Mix(Mixer& mixer, size_t frames, float music = 0) {
  std::vector<float> stereo(2 * frames, music);
  mixer.Mix(stereo);
  return stereo;
}

TEST(Mixer, EachGroupHasItsGainAndASoundEnds) {
  // Samples are divided by 32768: 16384 becomes 0.5, and the gain of 0.5 makes it 0.25 on both
  // sides. The stereo sound is silent for two frames, then gives 8192 / 32768 = 0.25 on the left.
  const Recording mono{1, {16384, -16384}}, stereo{2, {0, 0, 0, 0, 8192, 0}};
  Mixer mixer;
  mixer.SetMusicGroup("music");
  mixer.Start(1, mono, "effects", 0);
  mixer.Start(2, stereo, "other", 0);
  mixer.SetGain("music", 0);
  mixer.SetGain("effects", 0.5f);
  EXPECT_THAT(Mix(mixer, 1, 0.7f), ElementsAre(0.25f, 0.25f));
  EXPECT_TRUE(mixer.IsPlaying(1));
  EXPECT_THAT(Mix(mixer, 3, 0.7f), ElementsAre(-0.25f, -0.25f, 0.25f, 0, 0, 0));
  EXPECT_FALSE(mixer.IsPlaying(1));
}

TEST(Mixer, ASoundPlaysOncePerFrameUnlessItWasStopped) {
  const Recording sound{1, std::vector<int16_t>(100, 8192)};
  Mixer mixer;
  for (int voice = 1; voice <= 20; ++voice) mixer.Start(voice, sound, "effects", 7);
  // Twenty voices of 0.25 would sum to 5, so one was heard.
  EXPECT_THAT(Mix(mixer, 4), Each(0.25f));
  mixer.Stop(1);
  mixer.Start(21, sound, "effects", 7);
  mixer.Start(22, sound, "effects", 8);
  EXPECT_THAT(Mix(mixer, 4), Each(0.5f));
}

TEST(Mixer, ACrowdIsTurnedDownRatherThanClippedAndTheLevelReturns) {
  const Recording loud{1, {30000, 15000}};
  Mixer mixer;
  for (int voice = 1; voice <= 50; ++voice) mixer.Start(voice, loud, "effects", voice);
  const auto crowd = Mix(mixer, 2);
  EXPECT_LE(crowd[0], 1);
  // The second sample is half the first, as in the recording, so the sum was scaled and not cut
  // off at 1.
  EXPECT_NEAR(crowd[2] / crowd[0], 0.5f, 0.01f);
  EXPECT_NEAR(Mix(mixer, Mixer::Rate, 0.5f).back(), 0.5f, 0.01f);
}

}  // namespace
}  // namespace glimmora
