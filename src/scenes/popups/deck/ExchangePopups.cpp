/*
 * Builds the two popups that ask which place in the deck a new cat or piece of equipment should
 * take. Both go through PickerWindow, which makes the upper half with the waiting item and returns
 * an empty row. The builders then fill that row place by place and push the parts into lists on
 * the popup, so a position in the row is also the index in those lists.
 */
#include "scenes/popups/deck/ExchangePopups.h"

#include "framework/tween/Loops.h"
#include "lobby/deck/DeckCurrentSelectedCatsDisplay.h"
#include "lobby/popups/ExchangePopup.h"
#include "scenes/pages/deck/Cards.h"
#include "scenes/widgets/Widgets.h"

namespace glimmora {

namespace {

// Returns the row for the places.
Node PickerWindow(ExchangePopup& popup, Ref<ui::Image>& ready, const std::string& titleKey,
                  const std::string& questionKey, float readySize) {
  const auto window = Window(popup.Object(), titleKey, {1320, 1260});
  Rays(window, "lights/yellow").Size(620).At(0, 250);
  const auto image = Group(window, "Ready").With<ui::Image>().Size(readySize).At(0, 260);
  image.With<UILoopScaler>()->LoopScale = {0.98f, 1.04f, 1};
  // The caller passes one of its popup's own fields as ready, so this assignment is what connects
  // the pulsing picture to that popup.
  ready = image;
  Label(window, questionKey).Size(1140, 90).At(0, -50);
  Picture(window, "icons/next").Size(90).Turn(-90).At(0, -150);
  popup.CloseButton = CloseCorner(window);
  return Row(Picture(window, "ui/well").Size(1220, 350).At(side::Bottom, 0, 235), 20);
}

}  // namespace

void BuildCatExchangePopup(Node root) {
  auto& popup = Popup<CatExchangePopup>(root);
  const Node row = PickerWindow(popup, popup.ReadyCat, "CAT_CHANGE_TITLE", "CAT_CHANGE_QUESTION", 420);
  // Both lists grow once per turn, which keeps SelectedCats[i] and ExchangeButtons[i] on the same
  // place.
  for (int i = 0; i < PlaceCount; ++i) {
    const auto place = CatPlace(row, i);
    popup.SelectedCats.push_back(place);
    popup.ExchangeButtons.push_back(Tappable(place));
  }
}

void BuildEquipmentExchangePopup(Node root) {
  auto& popup = Popup<EquipmentExchangePopup>(root);
  const Node row =
      PickerWindow(popup, popup.ReadyEquipment, "EQUIPMENT_CHANGE_TITLE", "EQUIPMENT_CHANGE_QUESTION", 340);
  for (int i = 0; i < PlaceCount; ++i) {
    const EquipmentCard place = EquipmentPlace(row, i);
    popup.EquippedEquipmentSlotFrame.push_back(place.Back);
    popup.EquippedEquipment.push_back(place.Icon);
    popup.EquippedEquipmentLevel.push_back(place.Level);
    // Two slots are open from the start, so only the last two can be for sale, and only the last locked.
    if (i == 3) popup.Padlock = PadlockMark(place.Back);
    // Plus and Price get no entry for the first two places, so their indexes run two behind the
    // others: place 2 is Plus[0] and place 3 is Plus[1].
    if (i >= 2) {
      const PlusMark plus = AddPlusMark(place.Back);
      popup.Plus.push_back(plus.Plus);
      popup.Price.push_back(plus.Price);
    }
    popup.ExchangeButtons.push_back(Tappable(place.Back));
  }
}

}  // namespace glimmora
