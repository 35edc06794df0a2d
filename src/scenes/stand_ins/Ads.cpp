/*
 * Sets up rewarded ads that run without a real network: one full-screen card and three modules
 * whose networks all show that card. BuildAds adds the system and the controller, builds the card
 * once and passes the same reference to each network, so they share its state.
 */
#include "scenes/stand_ins/Ads.h"

#include "framework/ads/AdSystem.h"
#include "framework/ads/AlderAdsRewardedAdModule.h"
#include "framework/ads/BirchAdsRewardedAdModule.h"
#include "framework/ads/HelixAdsRewardedAdModule.h"
#include "framework/ads/RewardedAdController.h"
#include "scenes/stand_ins/PlaceholderAdNetworks.h"
#include "scenes/widgets/Sky.h"
#include "scenes/widgets/Widgets.h"

namespace glimmora {
namespace {

Ref<PlaceholderAd> BuildCard(Node parent) {
  // Hidden until PlaceholderAd::Show activates it.
  const auto card = Group(parent, "PlaceholderAd").Stretch().Hidden().With<PlaceholderAd>();
  Fill(card, theme::Night).BlockInput();
  NightSky(card);

  const auto panel = TitledPanel(card, "AD_PLACEHOLDER_TITLE", {1200, 1560});
  const auto screen = Picture(panel, "ui/well").Size(1040, 720).At(0, 270);

  const auto playing = Group(screen, "Playing");
  Picture(playing, "icons/ad").Size(240).At(0, 160);
  card->Countdown = Text(playing).Named("Countdown").FontSize(260).Tint(theme::Gold).At(0, -140);

  const auto done = Group(screen, "Done");
  Picture(done, "effects/glow").Size(620).Tint(theme::Gold.WithAlpha(0.45f)).Additive().At(0, 70);
  Picture(done, "cats/light_normal").Size(400).At(0, 70);
  Label(done, "AD_PLACEHOLDER_DONE").Size(900, 110).FontSize(theme::ButtonText).Tint(theme::Gold).At(0, -240);

  Label(panel, "AD_PLACEHOLDER_BODY").Size(1000, 280).Wrap().Tint(theme::Muted).At(0, -280);
  card->CloseButton = TextButton(panel, "CLOSE", Tone::Plain).Named("Close").At(0, -590);
  // The button invites a tap only once that no longer costs the reward.
  const Node goldFace = Picture(card->CloseButton->Object(), "ui/button_primary").Stretch();
  // As first sibling it lies under the button's other children and doesn't cover the caption.
  goldFace->SetAsFirstSibling();

  card->WhilePlaying = {playing};
  // goldFace hangs from the button, outside the Done group, so it needs its own entry to switch
  // together with it.
  card->WhenDone = {done, goldFace};
  return card;
}

// Returns the module so that a caller can set further fields, as BuildAds does with TestIDs.
template <class Module>
Module& AddModule(Node root, auto network) {
  auto& module = root->Add<Module>();
  module.Network = std::move(network);
  module.AppIDs = {"placeholder"};
  return module;
}

}  // namespace

void BuildAds(Node root, Node cardParent, bool placeholderAds) {
  auto& system = root->Add<AdSystem>();
  system.InitializeOnStart = true;
  system.GiveRewardsWithoutAds = !placeholderAds;
  root->Add<RewardedAdController>().Order = {EAdsModule::ALDER_ADS, EAdsModule::BIRCH_ADS, EAdsModule::HELIX_ADS};

  // Built even when rewards are given without ads, since the networks are constructed with a card
  // either way.
  const Ref<PlaceholderAd> card = BuildCard(cardParent);
  AddModule<AlderAdsRewardedAdModule>(root, PlaceholderAlderAds(card)).TestIDs = {"placeholder-test"};
  AddModule<BirchAdsRewardedAdModule>(root, PlaceholderBirchAds(card));
  AddModule<HelixAdsRewardedAdModule>(root, PlaceholderHelixAds(card));
}

}  // namespace glimmora
