/*
 * Implements three ad network interfaces on top of one PlaceholderAd card. Showing an ad passes
 * the card a callback, which turns the watched flag into the events or result of that network. Two
 * networks create an ad object per request, while the third shows the card itself.
 */
#include "scenes/stand_ins/PlaceholderAdNetworks.h"

namespace glimmora {
namespace {

using Card = Ref<PlaceholderAd>;

class AlderAd : public AlderRewardedAd, public std::enable_shared_from_this<AlderAd> {
 public:
  explicit AlderAd(Card card) : card(card) {}

  // Reports from inside the call, so listeners have to be attached before Load.
  void Load(const AlderAdRequest&) override { OnLoaded(); }
  void Show() override {
    OnOpening();
    // The captured pointer keeps the ad alive until the card closes, even if its creator lets go
    // earlier. shared_from_this needs an object already owned by a shared_ptr, which
    // CreateRewardedAd provides through make_shared.
    card->Show([self = shared_from_this()](bool watched) {
      if (watched) self->OnEarnedReward();
      self->OnClosed();
    });
  }

 private:
  Card card;
};

class Alder : public AlderAds {
 public:
  explicit Alder(Card card) : card(card) {}

  std::shared_ptr<AlderRewardedAd> CreateRewardedAd(const std::string&) override {
    return std::make_shared<AlderAd>(card);
  }

 private:
  Card card;
};

class BirchVideo : public BirchRewardedVideo, public std::enable_shared_from_this<BirchVideo> {
 public:
  explicit BirchVideo(Card card) : card(card) {}

  void Register(Node) override {}
  void Load() override { DidLoad(); }
  void Release() override {}
  void Show() override {
    Impression();
    card->Show([self = shared_from_this()](bool watched) {
      // The reward is reported before the close, so a listener that settles the outcome on closing
      // already knows of it.
      if (watched) self->Complete();
      self->DidClose();
    });
  }

 private:
  Card card;
};

class Birch : public BirchAds {
 public:
  explicit Birch(Card card) : card(card) {}

  std::shared_ptr<BirchRewardedVideo> CreateRewardedVideo(const std::string&) override {
    return std::make_shared<BirchVideo>(card);
  }

 private:
  Card card;
};

class Helix : public HelixAds {
 public:
  explicit Helix(Card card) : card(card) {}

  void Initialize(const std::string&) override { initialized = true; }
  bool IsInitialized() const override { return initialized; }
  // Doesn't depend on Initialize, as there is nothing to load.
  bool IsReady() const override { return true; }
  void Show(const HelixShowOptions& options) override {
    // The options are copied because the callback runs after this call has returned, when the
    // reference may no longer be valid.
    card->Show([options](bool watched) {
      options.OnResult(watched ? EHelixShowResult::Finished : EHelixShowResult::Skipped);
    });
  }

 private:
  Card card;
  bool initialized = false;
};

}  // namespace

std::shared_ptr<AlderAds> PlaceholderAlderAds(Card card) { return std::make_shared<Alder>(card); }
std::shared_ptr<BirchAds> PlaceholderBirchAds(Card card) { return std::make_shared<Birch>(card); }
std::shared_ptr<HelixAds> PlaceholderHelixAds(Card card) { return std::make_shared<Helix>(card); }

}  // namespace glimmora
