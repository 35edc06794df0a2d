#pragma once

#include "engine/ui/Label.h"
#include "framework/localization/SystemLanguage.h"

namespace glimmora {

// Each language's font. The rows' materials are ordered alike: one index is the same look in every font.
struct ZELKLocalizationData {
  struct MatchFont {
    ESystemLanguage Language = ESystemLanguage::Unknown;
    std::string FontAssets;
    std::vector<ui::TextMaterial> Materials;
  };

  struct FontAndMaterial {
    std::string Font;
    ui::TextMaterial Material;
  };

  // Its row serves the languages that have none.
  ESystemLanguage FallbackLanguage = ESystemLanguage::Unknown;
  std::vector<MatchFont> Fonts;

  // -1, and a logged warning, for a material that the language's row lacks.
  int GetMaterialIndex(ESystemLanguage language, const ui::TextMaterial& material) const;
  std::optional<FontAndMaterial> GetFontAndMaterial(ESystemLanguage language, int index) const;

 private:
  const MatchFont* RowOf(ESystemLanguage language) const;
};

}  // namespace glimmora
