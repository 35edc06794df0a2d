#pragma once

#include "engine/render/Sprite.h"
#include "framework/save/JsonFields.h"
#include "game/common/Enums.h"

namespace glimmora {

struct EquipmentData {
  EEquipment Equipment{};
  int UnlockStage = 0;
  Sprite Icon;
  // Not in the file: `Naming` derives both. The description takes the value as {0}.
  std::string EquipmentNameKey;
  std::string EquipmentDescriptionKey;
  float StartValue = 0;
  float RaiseValue = 0;
  GLIMMORA_FIELDS(Equipment, UnlockStage, Icon, StartValue, RaiseValue);

  void Naming();
  float GetValue(int level) const;
  std::string GetValueString(int level) const;
};

struct EquipmentDataLibrary {
  struct EquipmentBackSprite {
    int MinLevel = 0;
    int MaxLevel = 0;
    glimmora::Sprite Sprite;
    GLIMMORA_FIELDS(MinLevel, MaxLevel, Sprite);
  };

  std::vector<EquipmentData> DB;
  std::vector<EquipmentBackSprite> BackSprites;
  Sprite UnknownBackSprite;
  GLIMMORA_FIELDS(DB, BackSprites, UnknownBackSprite);

  const EquipmentData& Get(EEquipment equipment) const;
  // A saved level beyond every band takes the last.
  Sprite GetBackSprite(bool known, int level) const;

  EEquipment PickUnlocked(int highestStage) const;
};

}  // namespace glimmora
