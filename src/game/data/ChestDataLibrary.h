/*
 * Ties a chest to its name key and picture; the lookup goes through `RequiredRow`, so a chest that
 * is asked for needs a row.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "framework/save/JsonFields.h"
#include "game/common/Enums.h"
#include "game/data/TableRows.h"

namespace glimmora {

struct ChestData {
  EChest Chest{};
  std::string ChestTextKey;
  glimmora::Sprite Sprite;
  GLIMMORA_FIELDS(Chest, ChestTextKey, Sprite);
};

struct ChestDataLibrary {
  std::vector<ChestData> DB;
  GLIMMORA_FIELDS(DB);

  const ChestData& Get(EChest chest) const { return RequiredRow(DB, &ChestData::Chest, chest); }
};

}  // namespace glimmora
