#include "lobby/popups/InfoPopupViewer.h"

#include <cstdio>

#include "lobby/deck/Collectible.h"

namespace glimmora {

namespace {

std::string RecolorValueString(const std::string& text, Color color) {
  const auto byte = [](float channel) { return RoundTo<uint8_t>(channel * 255); };
  char digits[7];
  std::snprintf(digits, sizeof digits, "%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
  return Format("<color=#{0}>{1}</color>", std::string(digits), text);
}

}  // namespace

void InfoPopupViewer::Show(const Collectible& item) {
  Portrait->Sprite = item.Picture;
  Back->Sprite = item.Back;
  Name->SetKey(item.NameKey);
  Level->Text = item.LevelText();
  Price->Text = std::to_string(item.Cost.Price.Amount);
  SetState(item);
  UpdateProgress(item);
}

void InfoPopupViewer::SetState(const Collectible& item) {
  const bool known = item.Status.Known;
  UnknownNote->SetActive(!known);
  Level->SetActive(known);
  ProgressDisplay->SetActive(known);
  LevelUpButton->SetActive(known && !item.IsAtMax());
  MaxLevelFakeButton->SetActive(item.IsAtMax());
  UseButton->SetActive(known && !item.IsSelected);
  SelectedButton->SetActive(known && item.IsSelected);
  SetAsUpgradableView(item.IsUpgradable());
}

void InfoPopupViewer::SetAsUpgradableView(bool levelupable) {
  for (Ref<ui::Image> slot : ValueSlots) slot->Color = levelupable ? ActiveColor : DeactiveColor;
  LevelUpButtonGrayscaler->Factor = levelupable ? 0 : 1;
}

void InfoPopupViewer::UpdateProgress(const Collectible& item) {
  Progress->FillAmount = item.Progress();
  Label_Stack->Text = item.IsAtMax() ? std::to_string(item.Status.Stack) : item.ProgressText();
  Arrow->SetActive(item.IsUpgradable());
}

void InfoPopupViewer::UpdateValueSlot(ui::Label& label, const Collectible& item,
                                      const std::function<std::string(int level)>& valueAt) const {
  const int level = item.Status.Known ? item.Status.Level : 1;
  label.Text = RecolorValueString(valueAt(level), CurrentValueColor);
  if (item.IsUpgradable()) label.Text += RecolorValueString(" > " + valueAt(level + 1), NextValueColor);
}

}  // namespace glimmora
