#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"

// What the game needs of each of its three ad networks. They call back on the main thread, and keep an ad alive for as
// long as they are loading or showing it.
namespace glimmora {

struct AlderAdRequest {};

class AlderRewardedAd {
 public:
  Event<> OnOpening, OnFailedToLoad, OnFailedToShow, OnLoaded, OnEarnedReward, OnClosed;

  virtual ~AlderRewardedAd() = default;
  virtual void Load(const AlderAdRequest& request) = 0;
  virtual void Show() = 0;
};

class AlderAds {
 public:
  virtual ~AlderAds() = default;
  virtual std::shared_ptr<AlderRewardedAd> CreateRewardedAd(const std::string& adUnitID) = 0;
  virtual AlderAdRequest BuildDefaultRequest() const { return {}; }
};

class BirchRewardedVideo {
 public:
  Event<> DidLoad, DidFailWithError, Impression, Click, DidSucceed, DidFail, DidClose, ActivityDestroyed, Complete;

  virtual ~BirchRewardedVideo() = default;
  virtual void Register(Node owner) = 0;
  virtual void Load() = 0;
  virtual void Show() = 0;
  virtual void Release() = 0;
};

class BirchAds {
 public:
  virtual ~BirchAds() = default;
  virtual std::shared_ptr<BirchRewardedVideo> CreateRewardedVideo(const std::string& placementID) = 0;
};

enum class EHelixShowResult { Finished, Skipped, Failed };

struct HelixShowOptions {
  Event<EHelixShowResult> OnResult;
};

class HelixAds {
 public:
  virtual ~HelixAds() = default;
  virtual void Initialize(const std::string& gameID) = 0;
  virtual bool IsInitialized() const = 0;
  virtual bool IsReady() const = 0;
  // Shows the default placement.
  virtual void Show(const HelixShowOptions& options) = 0;
};

}  // namespace glimmora
