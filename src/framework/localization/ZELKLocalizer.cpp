/*
 * Writes the text for KEY, with its parameters filled in, into the label, and changes the label's
 * font first if that belongs to another language. It listens for newly loaded packs only while
 * enabled.
 */
#include "framework/localization/ZELKLocalizer.h"

#include "engine/services/Log.h"
#include "framework/core/Blank.h"
#include "framework/localization/ZELKLocalizationManager.h"

namespace glimmora {

void ZELKLocalizer::OnEnable() {
  ZELKLocalizationManager::UpdateText.Add(this, &ZELKLocalizer::UpdateText);
  // Catches up with a language that was loaded while this component was not listening.
  UpdateText();
}

void ZELKLocalizer::OnDisable() { ZELKLocalizationManager::UpdateText.RemoveAll(this); }

void ZELKLocalizer::SetKey(std::string key, bool keepParameters) {
  KEY = std::move(key);
  if (!keepParameters) Parameters.clear();
  UpdateText();
}

void ZELKLocalizer::UpdateText() {
  if (!Initialized) return;
  const Ref<ui::Label> label = Object().Get<ui::Label>();
  if (IsBlank(KEY)) return label->Text.clear();

  const auto entry = Dic.find(KEY);
  if (entry == Dic.end()) {
    label->Text = "KEY_ERROR";
    return Log::Error("<ZELK> Localization Key [ " + KEY + " ] not found.");
  }
  SetLocalizedText(*label, Parameters.empty() ? entry->second : Format(entry->second, Parameters));
}

void ZELKLocalizer::SetLocalizedText(ui::Label& label, std::string text) {
  if (thisLanguage != CurrentLanguage) UpdateFont(label);
  label.Text = std::move(text);
}

void ZELKLocalizer::UpdateFont(ui::Label& label) {
  const auto& fonts = ZELKLocalizationManager::Instance->FontData;
  if (!fonts) return;
  // The material is looked up in the row of the font that the label has now: the third Korean
  // material becomes the third English one.
  const auto match = fonts->GetFontAndMaterial(CurrentLanguage, fonts->GetMaterialIndex(thisLanguage, label.Material));
  // thisLanguage stays as it was, so the next text tries the font again.
  if (!match) return;
  label.Font = match->Font;
  label.Material = match->Material;
  thisLanguage = CurrentLanguage;
}

}  // namespace glimmora
