#pragma once

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "framework/save/JsonFields.h"
#include "game/common/Enums.h"

namespace glimmora {

struct TypeData {
  // The factor on the damage that an enemy of this type takes from an attack of `TargetType`.
  struct DamageWeight {
    EType TargetType{};
    float Weight = 1;
    GLIMMORA_FIELDS(TargetType, Weight);
  };

  EType Type{};
  // The element's row on the deck page, from 0.
  int SortingOrder = 0;
  glimmora::Color Color;
  Sprite FrameSprite;
  Sprite IconSprite;
  Sprite SkillButtonFrameSprite;
  std::vector<DamageWeight> Weights;
  GLIMMORA_FIELDS(Type, SortingOrder, Color, FrameSprite, IconSprite, SkillButtonFrameSprite, Weights);

  float GetDamageWeight(EType attackType) const;
};

// The look of an element's row on the deck page.
struct CatTypeInventoryFrameSkin {
  EType Type{};
  Sprite RibbonTag;
  Sprite RibbonStrap;
  Sprite Frame;
  Sprite Icon;
  std::string TextKey;
  GLIMMORA_FIELDS(Type, RibbonTag, RibbonStrap, Frame, Icon, TextKey);
};

struct TypeDataLibrary {
  std::vector<TypeData> DB;
  std::vector<CatTypeInventoryFrameSkin> InventoryFrames;
  GLIMMORA_FIELDS(DB, InventoryFrames);

  const TypeData& Get(EType type) const;
  // `None` has no frame.
  const CatTypeInventoryFrameSkin& GetInventoryFrame(EType type) const;
  int GetTypeLengthExceptNone() const { return static_cast<int>(DB.size()) - 1; }
};

}  // namespace glimmora
