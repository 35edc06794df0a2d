/*
 * Puts the prepared values on the labels, images and buttons of the info popups. Show handles what
 * cats and equipment have in common, and the two subclasses add their own pictures and texts.
 * Whether the item is known, upgradable, selected or at its highest level decides which parts are
 * visible, and whether a value is followed by that of the next level.
 */
#include "lobby/popups/InfoPopupViewer.h"

#include <cstdio>

#include "framework/core/Blank.h"
#include "lobby/deck/Collectible.h"

namespace glimmora {

namespace {

// Wraps the text in a colour tag for rich text. Channels run from 0 to 1, so a colour of (1, 0.2,
// 0) becomes FF3300; alpha is left out.
std::string InColor(const std::string& text, Color color) {
  const auto byte = [](float channel) { return RoundTo<uint8_t>(channel * 255); };
  // Six hexadecimal digits and the terminating zero.
  char digits[7];
  std::snprintf(digits, sizeof digits, "%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
  return Format("<color=#{0}>{1}</color>", std::string(digits), text);
}

}  // namespace

void InfoPopupViewer::Show(const Collectible& item) {
  Level->Text = item.LevelText();
  Price->Text = std::to_string(item.Cost.Price.Amount);
  SetState(item.Status.Known, item.IsUpgradable(), item.IsSelected, item.IsAtMax());
  // At the highest level there is no next goal to measure against, so the bare number of copies
  // takes the place of the progress text.
  UpdateProgress(item.Progress(), item.IsAtMax() ? std::to_string(item.Status.Stack) : item.ProgressText(),
                 item.IsUpgradable());
}

// Sets every part on each call, so nothing remains from the item shown before. An unknown item
// shows the note and neither the use nor the selected button; a known one shows exactly one of
// these two.
void InfoPopupViewer::SetState(bool known, bool levelupable, bool isSelected, bool isMaxLevel) {
  UnknownNote->SetActive(!known);
  Level->SetActive(known);
  ProgressDisplay->SetActive(known);
  LevelUpButton->SetActive(known && !isMaxLevel);
  // Stands in for the level-up button, which is hidden at the highest level.
  MaxLevelFakeButton->SetActive(isMaxLevel);
  UseButton->SetActive(known && !isSelected);
  SelectedButton->SetActive(known && isSelected);
  SetAsUpgradableView(levelupable);
}

void InfoPopupViewer::SetAsUpgradableView(bool levelupable) {
  for (Ref<ui::Image> slot : ValueSlots) slot->Color = levelupable ? ActiveColor : DeactiveColor;
  // A factor of 1 turns the button grey. It stays active, so a tap can still lead to the popup
  // about missing stars.
  LevelUpButtonGrayscaler->Factor = levelupable ? 0 : 1;
}

void InfoPopupViewer::UpdateProgress(float progress, const std::string& stack, bool activeArrow) {
  Progress->FillAmount = progress;
  Label_Stack->Text = stack;
  Arrow->SetActive(activeArrow);
}

void InfoPopupViewer::UpdateValueSlot(ui::Label& label, const Collectible& item,
                                      const std::function<std::string(int level)>& valueAt) const {
  // An unknown item is described by its values at level 1.
  const int level = item.Status.Known ? item.Status.Level : 1;
  // The next level's value is asked for only when the upgrade can be made now. An empty string
  // tells the overload below to leave it out.
  UpdateValueSlot(label, valueAt(level), item.IsUpgradable() ? valueAt(level + 1) : "");
}

void InfoPopupViewer::UpdateValueSlot(ui::Label& label, const std::string& current, const std::string& next) const {
  label.Text = IsBlank(next) ? RecolorValueString(current) : RecolorValueString(current, next);
}

std::string InfoPopupViewer::RecolorValueString(const std::string& current) const {
  return InColor(current, CurrentValueColor);
}

std::string InfoPopupViewer::RecolorValueString(const std::string& current, const std::string& next) const {
  // Each part carries its own colour tag: for 10 and 12 the label reads 10 > 12, with the arrow in
  // the colour of the next value.
  return RecolorValueString(current) + InColor(" > " + next, NextValueColor);
}

void CatInfoPopupViewer::UpdateCatSprite(Sprite cat, Sprite catBorder) {
  Cat->Sprite = cat;
  CatBorder->Sprite = catBorder;
}

void CatInfoPopupViewer::UpdateCatInfo(Sprite typeIcon, Color tierSlotColor, Color tierTextColor,
                                       const std::string& tierNameKey, const std::string& catNameKey) {
  TypeIcon->Sprite = typeIcon;
  TierSlot->Color = tierSlotColor;
  // The text colour belongs to the label component on the same object, while the key is set on
  // TierLabel itself.
  TierLabel->Object().Get<ui::Label>()->Color = tierTextColor;
  TierLabel->SetKey(tierNameKey);
  CatName->SetKey(catNameKey);
}

void CatInfoPopupViewer::UpdateSkillDescription(const std::string& skillNameKey, const std::string& skillDescriptionKey,
                                                const std::string& countString, const std::string& percentString) {
  Label_SkillName->SetKey(skillNameKey);
  // The order of the parameters counts: the description receives the count first and the
  // percentage second.
  Label_SkillDescription->SetKeyParameter(skillDescriptionKey, countString, percentString);
}

void EquipmentInfoPopupViewer::UpdateSprite(Sprite icon, Sprite back) {
  EquipmentIcon->Sprite = icon;
  EquipmentBack->Sprite = back;
}

void EquipmentInfoPopupViewer::UpdateEffectInfo(const std::string& effectDescriptionKey,
                                                const std::string& valueString) {
  // The value is passed as a parameter of the translated text, so each language can place it where
  // its sentence needs it.
  Label_EffectDescription->SetKeyParameter(effectDescriptionKey, valueString);
}

}  // namespace glimmora
