#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "framework/core/Format.h"
#include "framework/localization/SystemLanguage.h"

namespace glimmora {

namespace ui {
class Label;
}

// Keeps the label beside it showing a key's text, in the current language and its font.
class ZELKLocalizer : public Component {
 public:
  using Texts = std::map<std::string, std::string>;

  // The loaded pack. Until there is one, labels keep the text that they were built with.
  static inline Texts Dic;
  static inline ESystemLanguage CurrentLanguage = ESystemLanguage::Unknown;
  static inline bool Initialized = false;

  std::string KEY;
  // They take the places of {0}, {1}, ... in the text.
  FormatArguments Parameters;

  void SetKey(std::string key, bool keepParameters = false);
  template <class... Values>
  void SetKeyParameter(std::string key, const Values&... parameters) {
    KEY = std::move(key);
    SetParameter(parameters...);
  }
  template <class... Values>
  void SetParameter(const Values&... parameters) {
    Parameters = {FormatArgument(parameters)...};
    UpdateText();
  }
  void UpdateText();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void SetLocalizedText(ui::Label& label, std::string text);
  void UpdateFont(ui::Label& label);

  // The language whose font the label has. Labels are built in the Korean one.
  ESystemLanguage thisLanguage = ESystemLanguage::Korean;
};

}  // namespace glimmora
