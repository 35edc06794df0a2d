#pragma once

#include "engine/render/Sprite.h"
#include "framework/save/JsonFields.h"
#include "game/common/Enums.h"

namespace glimmora {

struct CatData {
  struct WeightStep {
    int MinLevel = 0;
    int MaxLevel = 0;
    float Weight = 0;
    GLIMMORA_FIELDS(MinLevel, MaxLevel, Weight);
  };

  // `Attack` compounds by `Weight`, rounded down at each level; the other stats grow by `RaiseValue`.
  struct Ability {
    ECatStat Stat{};
    float StartValue = 0;
    float RaiseValue = 0;
    std::vector<WeightStep> Weight;
    GLIMMORA_FIELDS(Stat, StartValue, RaiseValue, Weight);

    float GetValue(int level) const;
    float GetWeight(int level) const;
  };

  struct CatSkill {
    ESkill Skill{};
    GLIMMORA_FIELDS(Skill);
  };

  ECat Cat{};
  int UnlockStage = 0;
  EType Type{};
  ETier Tier{};
  std::string NameTextKey;
  Sprite PortraitSprite;
  std::vector<Ability> Abilities;
  std::vector<CatSkill> Skills;
  GLIMMORA_FIELDS(Cat, UnlockStage, Type, Tier, NameTextKey, PortraitSprite, Abilities, Skills);

  // Every cat has each stat but `LinkAttack`.
  const Ability& GetAbility(ECatStat stat) const;
};

struct CatDataLibrary {
  std::vector<CatData> DB;
  GLIMMORA_FIELDS(DB);

  const CatData& Get(ECat cat) const;
  // In table order.
  std::vector<const CatData*> Get(EType type) const;
  std::vector<const CatData*> Get(ETier tier) const;

  // A random unlocked cat of the tier, or of the next lower tier that has one.
  ECat PickUnlocked(ETier tier, int highestStage) const;
};

}  // namespace glimmora
