/*
 * Builds the two popups that tell the player a currency has run short. Each builder adds its popup
 * component to the root, has ShortageWindow lay out the shared window, and then hands the
 * component the buttons it made. The buttons sit at the same height in both because they share
 * ButtonY.
 */
#include "scenes/popups/shop/ShortagePopups.h"

#include "rewards/shop/LackOfStarPopup.h"
#include "scenes/widgets/Celebration.h"
#include "scenes/widgets/Widgets.h"

namespace glimmora {
namespace {

constexpr float ButtonY = -320;

class LackOfRubyPopup : public ZELKPopupBase {
 public:
  Ref<ui::Button> OkButton, CloseButton;

 private:
  void OnPopupInEnd() override {
    // Neither button does more than dismiss the popup. Both references must be filled before the
    // popup has finished appearing.
    for (Ref<ui::Button> button : {OkButton, CloseButton}) WhileShown(button->OnClick, &LackOfRubyPopup::Close);
  }
};

Node ShortageWindow(Node root, const std::string& titleKey, const std::string& bodyKey, const std::string& picture) {
  const auto window = Window(root, titleKey, {1120, 960});
  // Glow and picture share the centre (0, 180), so move them together.
  Glow(window, 620, theme::Accent).At(0, 180);
  Picture(window, picture).Size(340).At(0, 180);
  Label(window, bodyKey).Size(940, 170).Wrap().At(0, -100);
  return window;
}

}  // namespace

void BuildLackOfRubyPopup(Node root) {
  auto& popup = Popup<LackOfRubyPopup>(root);
  const Node window = ShortageWindow(root, "LACK_OF_RUBY_TITLE", "LACK_OF_RUBY_BODY", "currency/ruby_pile");
  popup.OkButton = TextButton(window, "OK", Tone::Primary).At(0, ButtonY);
  popup.CloseButton = CloseCorner(window);
}

void BuildLackOfStarPopup(Node root) {
  auto& popup = Popup<LackOfStarPopup>(root);
  const Node window = ShortageWindow(root, "LACK_OF_STAR_TITLE", "LACK_OF_STAR_BODY", "currency/star_pile");
  popup.GoToShopButton =
      IconTextButton(window, "icons/shop", "GO_TO_SHOP", Tone::Primary).Named("GoToShop").Size(580, 170).At(0, ButtonY);
  popup.CloseButton = CloseCorner(window);
}

}  // namespace glimmora
