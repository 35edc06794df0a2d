/*
 * Holds how each tier is named and coloured. `Get` returns a reference to the first row of that
 * tier in `DB`, and throws if there is none.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "framework/save/JsonFields.h"
#include "game/common/Enums.h"
#include "game/data/TableRows.h"

namespace glimmora {

struct TierData {
  ETier Tier{};
  std::string TierNameKey;
  Color MainColor;
  Color TextColor;
  Sprite BackLight;
  GLIMMORA_FIELDS(Tier, TierNameKey, MainColor, TextColor, BackLight);
};

struct TierDataLibrary {
  std::vector<TierData> DB;
  GLIMMORA_FIELDS(DB);

  const TierData& Get(ETier tier) const { return RequiredRow(DB, &TierData::Tier, tier); }
};

}  // namespace glimmora
