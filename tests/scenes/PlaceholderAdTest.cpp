/*
 * Boots a game for each test and requests a rewarded ad, with a callback that counts the payouts.
 * Without the PlaceholderAds option the request pays at once; with it a card opens and pays only
 * when closed after its countdown. While the card is open, taps and the back key must not reach
 * the popup behind it.
 */
#include <gmock/gmock.h>

#include "engine/services/Input.h"
#include "framework/ads/AdSystem.h"
#include "framework/ads/RewardedAdController.h"
#include "framework/ui/UIEvent.h"
#include "support/GameRig.h"

namespace glimmora {
namespace {

class PlaceholderAds : public testing::Test {
 protected:
  void Request() {
    AdSystem::Instance->ShowRewardedAd([this] { ++rewards; });
  }

  GameRig game;
  int rewards = 0;
};

TEST_F(PlaceholderAds, AreNotShownUnlessAskedFor) {
  game.Boot();
  Request();
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(game.IsShown("PlaceholderAd"));
}

TEST_F(PlaceholderAds, EveryNetworkPaysOnlyAfterTheCountdownInRealTime) {
  game.Boot({.PlaceholderAds = true});
  // Game time stands still from here, so a countdown that ran on it would never leave 3.
  Time::Scale = 0;
  for (const EAdsModule network : {EAdsModule::ALDER_ADS, EAdsModule::BIRCH_ADS, EAdsModule::HELIX_ADS}) {
    SCOPED_TRACE(static_cast<int>(network));
    game.The<RewardedAdController>().Order = {network};
    rewards = 0;

    Request();
    EXPECT_EQ(game.TextOf("PlaceholderAd/Countdown"), "3");
    // After 2.8 of the 3 seconds, 0.2 remain and are shown rounded up as 1, so the close below
    // comes too early to pay.
    game.Wait(2.8);
    EXPECT_EQ(game.TextOf("PlaceholderAd/Countdown"), "1");
    game.Tap("PlaceholderAd/Close");
    EXPECT_EQ(rewards, 0);

    Request();
    game.Wait(3.1);
    EXPECT_TRUE(game.IsShown("PlaceholderAd/Done"));
    EXPECT_EQ(rewards, 0);
    game.Tap("PlaceholderAd/Close");
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(game.IsShown("PlaceholderAd"));
  }
}

TEST_F(PlaceholderAds, TheGameBehindTheCardHearsNoInput) {
  game.Boot({.PlaceholderAds = true});
  UIEvent::OpenPopup("QUIT");
  game.AwaitPopup("QUIT");
  Request();
  EXPECT_FALSE(game.CanTap(game.Find("QUIT/Resume")));
  game.TapAt({2, 2});
  game.PressBack();
  game.Wait(1);
  EXPECT_EQ(game.Popup(), "QUIT");

  // The lobby would take this release for the end of a swipe.
  game.Tap("PlaceholderAd/Close");
  EXPECT_EQ(Input::Current().Phase, EPointerPhase::None);

  // The press that did nothing under the card closes the popup now, which shows that input is
  // back.
  game.PressBack();
  game.AwaitPopup("");
}

}  // namespace
}  // namespace glimmora
