/*
 * Runs the rewarded ad flow against scripted networks and checks the exact order of what happened.
 * Networks, request callbacks and the close event write to one shared story, and a test compares
 * the lines added since it last took them. The fixture sets up the ad system, a controller with an
 * order of networks, and one module for each network. Modules ask their networks for ads on
 * Initialize, so a test calls it before it raises a network's notifications or makes a request.
 */
#include <gmock/gmock.h>

#include "framework/ads/AdSystem.h"
#include "framework/ads/AlderAdsRewardedAdModule.h"
#include "framework/ads/BirchAdsRewardedAdModule.h"
#include "framework/ads/HelixAdsRewardedAdModule.h"
#include "framework/ads/RewardedAdController.h"
#include "support/Rig.h"

namespace glimmora {
namespace {

using enum EAdsModule;
using testing::ElementsAre;

// Everything that the networks were asked to do, and everything that the game heard.
std::vector<std::string> story;

std::vector<std::string> TakeStory() { return std::exchange(story, {}); }
AdSystem::Action Note(const std::string& line) {
  // The line is captured by value because the callback runs long after the caller's string is
  // gone.
  return [line] { story.push_back(line); };
}

// These networks do nothing by themselves: a test raises their notifications.
struct ScriptedAlder : AlderAds {
  struct Ad : AlderRewardedAd {
    void Load(const AlderAdRequest&) override {}
    void Show() override { story.push_back("show alder"); }
  };

  // Kept in order of creation, so a test can still notify ad 0 after the module has asked for ad
  // 1.
  std::vector<std::shared_ptr<Ad>> Ads;

  std::shared_ptr<AlderRewardedAd> CreateRewardedAd(const std::string& id) override {
    // Thrown before the story is written, so a broken ad unit leaves no load line.
    if (id == "broken") throw std::runtime_error("no such ad unit");
    story.push_back("load " + id);
    return Ads.emplace_back(std::make_shared<Ad>());
  }
};

struct ScriptedBirch : BirchAds {
  struct Video : BirchRewardedVideo {
    void Register(Node) override {}
    void Load() override {}
    void Show() override { story.push_back("show birch"); }
    void Release() override { story.push_back("release"); }
  };

  std::vector<std::shared_ptr<Video>> Videos;

  std::shared_ptr<BirchRewardedVideo> CreateRewardedVideo(const std::string& id) override {
    story.push_back("load " + id);
    return Videos.emplace_back(std::make_shared<Video>());
  }
};

struct ScriptedHelix : HelixAds {
  bool Ready = false;
  HelixShowOptions Options;

  // Helix hands out no ad objects, so its load line stands for a call to Initialize, which is made
  // again after a showing ends.
  void Initialize(const std::string& id) override { story.push_back("load " + id); }
  bool IsInitialized() const override { return true; }
  bool IsReady() const override { return Ready; }
  void Show(const HelixShowOptions& options) override {
    story.push_back("show helix");
    // Kept so that a test can deliver the result later through OnResult.
    Options = options;
  }
};

class RewardedAds : public testing::Test {
 protected:
  RewardedAds() {
    rig.Build([this](Node root) {
      // With free rewards on, a request without a video would be paid instead of failing.
      root->Add<AdSystem>().GiveRewardsWithoutAds = false;
      // This differs from the order in which the modules are added, so tests can tell the order of
      // loading from the order of showing.
      root->Add<RewardedAdController>().Order = {HELIX_ADS, ALDER_ADS, BIRCH_ADS};
      AddModule<AlderAdsRewardedAdModule>(root, alder, "alder").TestIDs = {"alder-test"};
      AddModule<BirchAdsRewardedAdModule>(root, birch, "birch");
      AddModule<HelixAdsRewardedAdModule>(root, helix, "helix");
    });
    AdSystem::OnClose.Add([](bool granted) { story.push_back(granted ? "granted" : "not granted"); });
  }

  template <class Module>
  static Module& AddModule(Node root, auto network, const std::string& id) {
    auto& module = root->Add<Module>();
    module.Network = network;
    module.AppIDs = {id};
    return module;
  }

  void Initialize() {
    AdSystem::Instance->Initialize();
    // Drops the load lines; tests that check the loading call the ad system directly.
    TakeStory();
  }

  void Request(const std::string& reward = "reward") {
    AdSystem::Instance->ShowRewardedAd(Note(reward), Note("success"), Note("skipped"), Note("failed"));
  }

  Rig rig;
  std::shared_ptr<ScriptedAlder> alder = std::make_shared<ScriptedAlder>();
  std::shared_ptr<ScriptedBirch> birch = std::make_shared<ScriptedBirch>();
  std::shared_ptr<ScriptedHelix> helix = std::make_shared<ScriptedHelix>();
};

TEST_F(RewardedAds, WithNoVideoReadyARequestFailsAtOnceUnlessRewardsAreFree) {
  Initialize();
  Request();
  // The request's own callback comes first and the close event after it.
  EXPECT_THAT(TakeStory(), ElementsAre("failed", "not granted"));

  AdSystem::Instance->GiveRewardsWithoutAds = true;
  Request();
  EXPECT_THAT(TakeStory(), ElementsAre("reward", "success", "granted"));
}

TEST_F(RewardedAds, OnlyAlderHasATestIdentifier) {
  AdSystem::Instance->Initialize();
  // Without test identifiers, Birch and Helix fall back to their app identifiers even when the
  // system is not live.
  EXPECT_THAT(TakeStory(), ElementsAre("load alder-test", "load birch", "load helix"));
  AdSystem::Instance->Live = true;
  AdSystem::Instance->Initialize();
  EXPECT_THAT(TakeStory(), ElementsAre("load alder", "load birch", "load helix"));
}

TEST_F(RewardedAds, ABrokenOrBlankModuleDoesNotStopTheOthers) {
  // Alder's failure is caught and logged once, and Birch's blank identifier leads to no request at
  // all, so Helix alone loads.
  rig.The<AlderAdsRewardedAdModule>().TestIDs = {"broken"};
  rig.The<BirchAdsRewardedAdModule>().AppIDs = {" "};
  AdSystem::Instance->Initialize();
  EXPECT_THAT(TakeStory(), ElementsAre("load helix"));
  EXPECT_EQ(rig.CountLogged("no such ad unit"), 1);
}

TEST_F(RewardedAds, TheFirstReadyNetworkInTheOrderShowsAndTheLastRequestIsPaid) {
  helix->Ready = true;
  Initialize();
  alder->Ads[0]->OnLoaded();
  birch->Videos[0]->DidLoad();
  Request("first");
  EXPECT_THAT(TakeStory(), ElementsAre("show helix"));

  rig.The<RewardedAdController>().Order = {BIRCH_ADS, ALDER_ADS, HELIX_ADS};
  Request("second");
  EXPECT_THAT(TakeStory(), ElementsAre("show birch"));
  // Two requests are open and Helix, shown first, is the one that finishes. The later request's
  // reward is paid and the earlier one's is dropped, though both success callbacks run and the
  // close event comes once.
  helix->Options.OnResult(EHelixShowResult::Finished);
  EXPECT_THAT(TakeStory(), ElementsAre("second", "success", "success", "granted", "load helix"));
}

TEST_F(RewardedAds, AlderPaysOnceWhenTheRewardIsEarned) {
  Initialize();
  alder->Ads[0]->OnLoaded();
  Request();
  // The next ad is requested as soon as one is shown, so Ads[1] exists before Ads[0] has finished.
  EXPECT_THAT(TakeStory(), ElementsAre("show alder", "load alder-test"));
  alder->Ads[0]->OnEarnedReward();
  alder->Ads[0]->OnClosed();
  // The reward is paid when it is earned, without waiting for the close. The close then finds
  // nothing pending and adds just its own event.
  EXPECT_THAT(TakeStory(), ElementsAre("reward", "success", "granted", "not granted"));

  alder->Ads[1]->OnLoaded();
  Request();
  TakeStory();
  alder->Ads[1]->OnClosed();
  // In the reverse order the close has already ended the request as skipped, so earning the reward
  // afterwards raises the event but pays nothing.
  alder->Ads[1]->OnEarnedReward();
  EXPECT_THAT(TakeStory(), ElementsAre("skipped", "not granted", "granted"));
}

TEST_F(RewardedAds, BirchPaysWhenACompletedVideoCloses) {
  Initialize();
  birch->Videos[0]->DidLoad();
  Request();
  birch->Videos[0]->Complete();
  // Completion alone pays nothing; the module waits for the video to close.
  EXPECT_THAT(TakeStory(), ElementsAre("show birch"));
  birch->Videos[0]->DidClose();
  EXPECT_THAT(TakeStory(), ElementsAre("release", "load birch", "reward", "success", "granted"));
  // The replacement video has been created but has not reported that it is loaded.
  EXPECT_FALSE(AdSystem::Instance->IsRewardedAdReady());

  birch->Videos[1]->DidLoad();
  Request();
  birch->Videos[1]->Complete();
  // A failure after completion still counts as skipped, because the payment hangs on the close.
  birch->Videos[1]->DidFail();
  EXPECT_THAT(TakeStory(), ElementsAre("show birch", "skipped", "not granted"));
}

TEST_F(RewardedAds, HelixIsAskedUntilItIsReadyOrTheDeviceIsOffline) {
  RewardedAdModule::OnRewardedAdIsReady.Add(Note("ready"));
  Initialize();
  // Helix gives no notice of its own, so the module has to keep asking. Two seconds pass without
  // an answer, and the next two bring a single "ready".
  rig.Wait(2);
  helix->Ready = true;
  rig.Wait(2);
  EXPECT_THAT(TakeStory(), ElementsAre("ready"));

  Request();
  // Helix still claims to be ready, so the missing second "ready" and the final check both rest on
  // the device being offline.
  rig.Device.Online = false;
  helix->Options.OnResult(EHelixShowResult::Failed);
  rig.Wait(2);
  EXPECT_THAT(TakeStory(), ElementsAre("show helix", "skipped", "not granted", "load helix"));
  EXPECT_FALSE(AdSystem::Instance->IsRewardedAdReady());
}

TEST_F(RewardedAds, ARefusedRequestLeavesThePendingOneAlone) {
  Initialize();
  alder->Ads[0]->OnLoaded();
  Request("first");
  TakeStory();
  // The one loaded Alder ad is already on show, so this request fails at once and must leave the
  // first one's callbacks in place.
  Request("second");
  EXPECT_THAT(TakeStory(), ElementsAre("failed", "not granted"));
  alder->Ads[0]->OnEarnedReward();
  EXPECT_THAT(TakeStory(), ElementsAre("first", "success", "granted"));
}

TEST_F(RewardedAds, ARequestMadeFromAnOutcomeKeepsItsReward) {
  Initialize();
  alder->Ads[0]->OnLoaded();
  birch->Videos[0]->DidLoad();
  // The third callback is the one for a skipped ad, so closing Alder's ad makes a new request from
  // inside an outcome, and Birch shows it. If the pending callbacks were cleared after running
  // them, the retry's reward would be lost.
  AdSystem::Instance->ShowRewardedAd({}, {}, [this] { Request("retry"); });
  alder->Ads[0]->OnClosed();
  birch->Videos[0]->Complete();
  birch->Videos[0]->DidClose();
  EXPECT_THAT(TakeStory(), testing::Contains("retry"));
}

}  // namespace
}  // namespace glimmora
