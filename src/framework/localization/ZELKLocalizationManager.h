#pragma once

#include "framework/core/ZELKSingleton.h"
#include "framework/localization/ZELKLocalizationData.h"

namespace glimmora {

// Chooses the language when it wakes, loads that language's pack and remembers the choice.
class ZELKLocalizationManager : public ZELKSingleton<ZELKLocalizationManager> {
 public:
  enum class DefaultLanguage { ApplicationLanguage, English_International, FirstLanguagePack, FallbackLanguage };

  struct LanguagePack {
    ESystemLanguage Language = ESystemLanguage::Unknown;
    // The asset path of one JSON object that maps keys to texts.
    std::string TextFile;
  };

  // A pack has been loaded.
  static inline Event<> UpdateText;

  // The rule for a player who has not chosen yet.
  DefaultLanguage Default = DefaultLanguage::FirstLanguagePack;
  ESystemLanguage FallbackLanguage = ESystemLanguage::Korean;
  // Without it, labels keep their fonts.
  std::optional<ZELKLocalizationData> FontData;
  std::vector<LanguagePack> LanguagePacks;
  std::string LanguageSettingsSaveKey = "ZELKLanguage";

  void Initialize();
  // A pack that is missing or cannot be read is a logged error, and changes nothing.
  void SetLanguage(ESystemLanguage language);

 private:
  void Wake() override;

  const LanguagePack* PackOf(ESystemLanguage language) const;
  ESystemLanguage ChooseDefault() const;
};

}  // namespace glimmora
