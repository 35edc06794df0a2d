/*
 * Picks a language on waking, reads its pack into the static fields of ZELKLocalizer and tells the
 * labels to refresh. Initialize tries the stored language first and falls back on ChooseDefault's.
 * Both go through SetLanguage, which stores a language only once its pack has loaded.
 */
#include "framework/localization/ZELKLocalizationManager.h"

#include "engine/services/Assets.h"
#include "engine/services/Device.h"
#include "engine/services/Log.h"
#include "engine/services/Store.h"
#include "framework/localization/ZELKLocalizer.h"
#include "framework/save/JsonReader.h"

namespace glimmora {
namespace {

ESystemLanguage DeviceLanguage() {
  const std::string code = Device::Get().Language();
  if (code == "en") return ESystemLanguage::English;
  if (code == "ko") return ESystemLanguage::Korean;
  return ESystemLanguage::Unknown;
}

}  // namespace

void ZELKLocalizationManager::Wake() {
  SetAsSingleton(this, true);
  // A second manager leaves Instance as it was, so it must not load a language over the first
  // one's.
  if (Instance == this) Initialize();
}

void ZELKLocalizationManager::Initialize() {
  if (!FontData) Log::Warning("<ZELK Localization Manager> ZELK Localization Font Data is null.");
  const auto stored = ParseEnum<ESystemLanguage>(Store::Get().GetString(LanguageSettingsSaveKey));
  SetLanguage(stored.value_or(ChooseDefault()));
  // Labels have no text of their own to fall back on.
  if (!ZELKLocalizer::Initialized && stored && stored != ChooseDefault()) SetLanguage(ChooseDefault());
}

ESystemLanguage ZELKLocalizationManager::ChooseDefault() const {
  // With packs for English and Korean only, a device in French gives Unknown, which has no pack,
  // and so FallbackLanguage.
  const auto ifPacked = [this](ESystemLanguage language) { return PackOf(language) ? language : FallbackLanguage; };
  switch (Default) {
    case DefaultLanguage::ApplicationLanguage: return ifPacked(DeviceLanguage());
    case DefaultLanguage::English_International: return ifPacked(ESystemLanguage::English);
    case DefaultLanguage::FirstLanguagePack:
      return LanguagePacks.empty() ? FallbackLanguage : LanguagePacks[0].Language;
    case DefaultLanguage::FallbackLanguage: break;
  }
  return FallbackLanguage;
}

const ZELKLocalizationManager::LanguagePack* ZELKLocalizationManager::PackOf(ESystemLanguage language) const {
  const auto pack = std::ranges::find(LanguagePacks, language, &LanguagePack::Language);
  return pack == LanguagePacks.end() ? nullptr : &*pack;
}

void ZELKLocalizationManager::SetLanguage(ESystemLanguage language) {
  const LanguagePack* pack = PackOf(language);
  if (!pack) return Log::Error("<ZELK> Target Localized Language Pack not found.");
  try {
    // FromJson throws before the assignment, so a pack that cannot be parsed leaves the previous
    // texts in Dic.
    ZELKLocalizer::Dic = FromJson<ZELKLocalizer::Texts>(Assets::Get().Read(pack->TextFile));
  } catch (const std::runtime_error& error) {
    return Log::Error("<ZELK> Language Pack " + pack->TextFile + " cannot be read: " + error.what());
  }
  ZELKLocalizer::CurrentLanguage = language;
  ZELKLocalizer::Initialized = true;
  // Labels read Dic, CurrentLanguage and Initialized as soon as they are told, so all three must
  // be set by now.
  UpdateText();
  Store::Get().SetString(LanguageSettingsSaveKey, ToString(language));
}

}  // namespace glimmora
