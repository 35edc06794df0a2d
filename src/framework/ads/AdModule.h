#pragma once

#include "engine/scene/Component.h"

namespace glimmora {

enum class EAdsModule { BIRCH_ADS, ALDER_ADS, HELIX_ADS };

struct AppIdBundle {
  std::string AndroidAppId, IOSAppId;

  const std::string& ID() const { return AndroidAppId; }
};

// Wraps one ad network: uninitialised, loading, ready, showing, and loading again.
class AdModule : public Component {
 public:
  AppIdBundle AppIDs;

  EAdsModule Module() const { return TargetModule; }
  bool IsInitialized() const { return isInitialized; }
  bool IsReady() const { return isInitialized && isReady; }

  // A module without an identifier stays uninitialised.
  void Initialize(bool testMode);
  virtual void ShowAd() = 0;

 protected:
  explicit AdModule(EAdsModule module) : TargetModule(module) {}

  virtual void SetTargetID(bool /*testMode*/) { TargetID = AppIDs.ID(); }
  // Asks the network for an ad.
  virtual void Init() = 0;
  virtual void OnSuccessLoadAd() = 0;

  // Gives up the ad that was ready and asks for the next.
  void LoadAd();
  void SetReadyFlag(bool ready);

  std::string TargetID;

 private:
  EAdsModule TargetModule;
  bool isInitialized = false, isReady = false;
};

}  // namespace glimmora
