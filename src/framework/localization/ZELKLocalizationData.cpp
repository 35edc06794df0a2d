/*
 * Carries a label's look from one language's font to another's: GetMaterialIndex turns a material
 * into its place in one language's row, and GetFontAndMaterial takes the same place in another
 * language's row, both finding rows through RowOf.
 */
#include "framework/localization/ZELKLocalizationData.h"

#include "engine/services/Log.h"

namespace glimmora {

const ZELKLocalizationData::MatchFont* ZELKLocalizationData::RowOf(ESystemLanguage language) const {
  auto row = std::ranges::find(Fonts, language, &MatchFont::Language);
  if (row == Fonts.end()) row = std::ranges::find(Fonts, FallbackLanguage, &MatchFont::Language);
  return row == Fonts.end() ? nullptr : &*row;
}

int ZELKLocalizationData::GetMaterialIndex(ESystemLanguage language, const ui::TextMaterial& material) const {
  if (const MatchFont* row = RowOf(language)) {
    const auto found = std::ranges::find(row->Materials, material);
    if (found != row->Materials.end()) return static_cast<int>(found - row->Materials.begin());
  }
  Log::Warning("<ZELK Localization Font Data> Matching Material Index Not Found.");
  return -1;
}

std::optional<ZELKLocalizationData::FontAndMaterial> ZELKLocalizationData::GetFontAndMaterial(ESystemLanguage language,
                                                                                              int index) const {
  const MatchFont* row = RowOf(language);
  // Refuses the -1 that GetMaterialIndex gives for a material it did not find, as well as an index
  // beyond a shorter row.
  if (!row || index < 0 || index >= std::ssize(row->Materials)) return {};
  return FontAndMaterial{row->FontAssets, row->Materials[index]};
}

}  // namespace glimmora
