#pragma once

#include "framework/ads/AdNetworks.h"
#include "scenes/stand_ins/PlaceholderAd.h"

// Stand-ins for the three ad networks. Each has an ad at once, shows the card for it, and reports when the card closes.
namespace glimmora {

std::shared_ptr<AlderAds> PlaceholderAlderAds(Ref<PlaceholderAd> card);
std::shared_ptr<BirchAds> PlaceholderBirchAds(Ref<PlaceholderAd> card);
std::shared_ptr<HelixAds> PlaceholderHelixAds(Ref<PlaceholderAd> card);

}  // namespace glimmora
