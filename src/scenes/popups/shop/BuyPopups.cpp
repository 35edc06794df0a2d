/*
 * Builds the shop's confirmation popups, four for purchases and one for the daily free reward.
 * Each starts with an OfferWindow, takes from it the pictures and texts its popup needs, and
 * stores them there to be filled in. The purchases finish with AddButtons, which adds the price
 * button in the right currency; the free reward has no price and makes its own pair. The
 * OfferWindow is a local helper, and just the widgets taken from it live on in the popup.
 */
#include "scenes/popups/shop/BuyPopups.h"

#include "rewards/shop/BuyChestPopup.h"
#include "rewards/shop/BuyDailyPopup.h"
#include "rewards/shop/BuyEquipmentSlotPopup.h"
#include "rewards/shop/BuyStarPopup.h"
#include "rewards/shop/DailyFreeRewardPopup.h"
#include "rewards/shop/ShopButtons.h"
#include "scenes/popups/shop/OfferWindow.h"
#include "scenes/widgets/Celebration.h"

namespace glimmora {
namespace {

// The price button and the close button are both needed by every purchase popup, so they are
// connected together here. The amount is left for the popup to write.
void AddButtons(BuyPopup& popup, const OfferWindow& window, const std::string& currencyIcon) {
  const auto price = PriceButton(window.Panel, currencyIcon, Tone::Confirm);
  popup.BuyButton = price.Button.At(0, OfferWindow::ButtonsY);
  popup.Price = price.Amount;
  popup.CloseButton = window.Close;
}

}  // namespace

void BuildBuyChestPopup(Node root) {
  auto& popup = Popup<BuyChestPopup>(root);
  const OfferWindow window(root, "BUY_CHEST_TITLE", "lights/yellow");
  // Goods normally sits at 50 above the middle to leave room for an amount. A chest has none, so
  // it is centred. Its size is 400 * 1.3 = 520.
  popup.ChestIcon = window.Goods(1.3f).At(0, 0);
  popup.Label = window.Name();
  // The button is not stored on the popup; the ChestInfoButton component added to it is what gives
  // it a purpose.
  IconButton(window.Showcase, "icons/info", Tone::Plain)
      .Named("ChestInfo")
      .Size(130)
      .At(side::BottomRight, -90, 90)
      .With<ChestInfoButton>();
  AddButtons(popup, window, "currency/ruby");
}

void BuildBuyStarPopup(Node root) {
  auto& popup = Popup<BuyStarPopup>(root);
  const OfferWindow window(root, "BUY_STAR_TITLE", "lights/yellow");
  popup.Item = window.Goods(1.55f);
  popup.Amount = window.Amount();
  popup.Label = window.Name();
  AddButtons(popup, window, "currency/ruby");
}

void BuildBuyDailyPopup(Node root) {
  auto& popup = Popup<BuyDailyPopup>(root);
  const OfferWindow window(root, "BUY_DAILY_TITLE", "lights/blue");
  // The offer may be a cat or equipment, so both pictures are made at the same spot, 460 and 400
  // in size, for the popup to choose between.
  popup.Cat = window.Goods(1.15f);
  popup.Equipment = window.Goods(1);
  popup.Amount = window.Amount();
  popup.Label = window.Name();
  AddButtons(popup, window, "currency/star");
}

void BuildBuyEquipmentSlotPopup(Node root) {
  auto& popup = Popup<BuyEquipmentSlotPopup>(root);
  const OfferWindow window(root, "BUY_SLOT_TITLE", "lights/blue");
  // What is on sale here is fixed, so these pictures are not stored on the popup. Two tilted cards
  // flank an empty slot with a plus, and Beckon draws the eye to that slot.
  Picture(Picture(window.Showcase, "equipment/back_2").At(-300, -30).Turn(10), "equipment/dice").Size(180);
  Picture(Picture(window.Showcase, "equipment/back_2").At(300, -30).Turn(-10), "equipment/gun").Size(180);
  const auto slot = Picture(window.Showcase, "equipment/back_4").Size(340);
  Picture(slot, "icons/plus").Size(210);
  Beckon(slot);
  window.Note("BUY_SLOT_NAME");
  AddButtons(popup, window, "currency/ruby");
}

void BuildDailyFreeRewardPopup(Node root) {
  auto& popup = Popup<DailyFreeRewardPopup>(root);
  const OfferWindow window(root, "DAILY_FREE_TITLE", "lights/yellow");
  popup.Icon = window.Goods(1.6f);
  popup.Amount = window.Amount();
  // The name's place carries a fixed hint here, so the returned label is not kept.
  window.Name("DAILY_FREE_HINT");
  popup.ConfirmButton =
      TextButton(window.Panel, "DAILY_FREE_TAKE", Tone::Info).Named("Take").At(-245, OfferWindow::ButtonsY);
  popup.AdButton = IconTextButton(window.Panel, "icons/ad", "DAILY_FREE_TWICE", Tone::Confirm)
                       .Named("Double")
                       .At(245, OfferWindow::ButtonsY);
  popup.CloseButton = window.Close;
}

}  // namespace glimmora
