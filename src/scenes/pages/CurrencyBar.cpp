/*
 * Builds two currency counters on the currency bar, then a canvas whose manager holds the
 * templates of the flying tokens. Both helpers are generic over the component type, so star and
 * ruby differ only in type, icon, name, place and tint. Spending stars in either info popup calls
 * DirectUpdate on the star counter, while the ruby counter is hooked to nothing here.
 */
#include "scenes/pages/CurrencyBar.h"

#include "framework/tween/Loops.h"
#include "lobby/popups/InfoPopup.h"
#include "rewards/currency/CurrencyDisplay.h"
#include "rewards/currency/CurrencyUISnapManager.h"
#include "rewards/currency/FlyingCurrency.h"
#include "scenes/MainScene.h"
#include "scenes/widgets/Widgets.h"

namespace glimmora {
namespace {

template <class Display>
Widget<Display> Counter(Node bar, const std::string& icon) {
  const auto counter = Picture(bar, "ui/counter").Size(420, 104).template With<Display>();
  counter->Digit = Text(counter, "0").FontSize(theme::ButtonText).Stretch(84, 6, 36, 6);
  counter->Icon = Picture(counter, icon).Size(136).At(side::Left, 10, 2);
  return counter;
}

template <class Token>
Template TokenOf(const std::string& icon, Color glow) {
  // Captures by copy, since the template can run long after the arguments are gone.
  return [=](Node root) {
    Widget(root->Add<Token>()).Named("Token");
    Picture(root, "effects/glow").Size(130).Tint(glow.WithAlpha(0.4f)).Additive();
    Picture(root, icon).Size(68).With<UIAutoRotater>()->RotationSpeed = 200;
  };
}

}  // namespace

void BuildCurrencyBar(MainScene& scene) {
  const auto bar = Group(SafeArea(scene.CurrencyBar), "Counters").Dock(side::Top, 200);
  const auto stars = Counter<StarCurrencyDisplay>(bar, "currency/star").Named("StarCounter").At(side::Left, 300, 0);
  Counter<RubyCurrencyDisplay>(bar, "currency/ruby").Named("RubyCounter").At(side::Left, 810, 0);
  CatInfoPopup::OnSpendStar.Add(stars.Get(), &CurrencyDisplay::DirectUpdate);
  EquipmentInfoPopup::OnSpendStar.Add(stars.Get(), &CurrencyDisplay::DirectUpdate);

  const auto tokens = scene.AddCanvas("Tokens", scene.FrontCamera, MainScene::Tokens).With<CurrencyUISnapManager>();
  tokens->FrontCamera = scene.FrontCamera;
  // The manager sits on the canvas object, so the canvas is its own token parent.
  tokens->Parent = tokens;
  tokens->Star = TokenOf<FlyingStar>("currency/star", theme::Gold);
  tokens->Ruby = TokenOf<FlyingRuby>("currency/ruby", theme::Alarm);
}

}  // namespace glimmora
