/*
 * Demands that the tables of cats, tiers, types, skills and equipment be complete and within
 * range. Each Check asks for one row per key of its DB and then runs a row check on them, and the
 * first demand that fails throws, so later ones go unreported. Some demands reach past a single
 * row: cats and equipment need something unlocked from stage 1, and the equipment's back pictures
 * must cover the levels found in the price table.
 */
#include "game/data/checks/TableCheck.h"

namespace glimmora {
namespace {

void CheckAbility(const TableCheck& row, const CatData::Ability& ability) {
  // Attack must start at 1 or more, while the other stats may start at 0.
  row.AtLeast("StartValue", ability.StartValue, ability.Stat == ECatStat::Attack ? 1 : 0);
  row.AtLeast("RaiseValue", ability.RaiseValue, 0);
  row.Rows("Weight", ability.Weight, [](const TableCheck& band, const CatData::WeightStep& step) {
    // A band may cover a single level, with MinLevel equal to MaxLevel, but may not end before it
    // begins.
    band.AtLeast("MaxLevel", step.MaxLevel, step.MinLevel);
    band.AtLeast("Weight", step.Weight, 1);
  });
}

void CheckCat(const TableCheck& row, const CatData& cat) {
  // The key must be spelled as the names of its type and tier followed by "Cat", so a row whose
  // Type or Tier was changed without its Cat is caught here.
  row.That(ToString(cat.Cat) == ToString(cat.Type) + ToString(cat.Tier) + "Cat", "Cat", "is not of this Type and Tier");
  row.AtLeast("UnlockStage", cat.UnlockStage, 1);
  row.Text("NameTextKey", cat.NameTextKey);
  row.Picture("PortraitSprite", cat.PortraitSprite);

  constexpr ECatStat Stats[] = {ECatStat::Attack, ECatStat::SP, ECatStat::Critical, ECatStat::CriticalRate};
  // Missing and repeated stats are reported first, before the values of any ability are looked at.
  row.OneRowEach("Abilities", cat.Abilities, &CatData::Ability::Stat, Stats);
  row.Rows("Abilities", cat.Abilities, CheckAbility);
}

void CheckType(const TableCheck& row, const TypeData& type) {
  row.Picture("FrameSprite", type.FrameSprite);
  row.Picture("IconSprite", type.IconSprite);
  row.Picture("SkillButtonFrameSprite", type.SkillButtonFrameSprite);
  // The order counts from 0, so with four elements the highest allowed would be 3. None is exempt
  // from the range.
  if (type.Type != EType::None) row.Between("SortingOrder", type.SortingOrder, 0, std::size(Elements) - 1);
  // The flame attacks without an element, so `None` needs a weight too.
  row.Complete("Weights", type.Weights, &TypeData::DamageWeight::TargetType,
               [](const TableCheck& entry, const auto& weight) { entry.AtLeast("Weight", weight.Weight, 0); });
}

void CheckInventoryFrame(const TableCheck& row, const CatTypeInventoryFrameSkin& skin) {
  row.Picture("RibbonTag", skin.RibbonTag);
  row.Picture("RibbonStrap", skin.RibbonStrap);
  row.Picture("Frame", skin.Frame);
  row.Picture("Icon", skin.Icon);
  row.Text("TextKey", skin.TextKey);
}

// Gives CheckSkill the lowest Counter that a skill may have in any of its tiers.
int LeastCounter(ESkill skill) {
  switch (skill) {
    case ESkill::Charge: return 0;
    // A cloud counts down before the enemies move, so one of a single turn would catch none that walks in.
    case ESkill::Cloud: return 2;
    default: return 1;
  }
}

void CheckSkill(const TableCheck& row, const SkillData& skill) {
  row.Text("SkillNameKey", skill.SkillNameKey);
  row.Text("SkilDescriptionKey", skill.SkilDescriptionKey);
  // The row check captures the skill because the least Counter depends on it, not on the tier. A
  // cloud with a Counter of 1 in one tier fails, where a skill of the default case would pass.
  row.Complete("TierValues", skill.TierValues, &SkillData::TierValue::Tier,
               [&](const TableCheck& tier, const auto& value) {
                 tier.AtLeast("Counter", value.Counter, LeastCounter(skill.Skill));
                 tier.AtLeast("BasePercent", value.BasePercent, 0);
                 tier.AtLeast("RaisePercent", value.RaisePercent, 0);
               });
}

void CheckItem(const TableCheck& row, const EquipmentData& item) {
  row.AtLeast("UnlockStage", item.UnlockStage, 1);
  row.Picture("Icon", item.Icon);
  // Both texts are reported under "Equipment", so it is the key quoted in the message that tells
  // the name from the description.
  row.Text("Equipment", item.EquipmentNameKey);
  row.Text("Equipment", item.EquipmentDescriptionKey);
  // The ribbon's value is the whole factor on a shot's damage, not a bonus added to it.
  row.AtLeast("StartValue", item.StartValue, item.Equipment == EEquipment::Ribbon ? 1 : 0);
  // Zero is allowed, for an item that gains nothing by its level.
  row.AtLeast("RaiseValue", item.RaiseValue, 0);
}

}  // namespace

void Check(const TableCheck& table, const CatDataLibrary& cats) {
  table.Complete("DB", cats.DB, &CatData::Cat, CheckCat);
  // At least one normal cat must have an UnlockStage of 1, as CheckCat has already refused
  // anything lower.
  table.Drawable("DB", EShopItem::NormalCat);
}

void Check(const TableCheck& table, const TierDataLibrary& tiers) {
  table.Complete("DB", tiers.DB, &TierData::Tier, [](const TableCheck& row, const TierData& tier) {
    row.Text("TierNameKey", tier.TierNameKey);
    row.Picture("BackLight", tier.BackLight);
  });
}

void Check(const TableCheck& table, const TypeDataLibrary& types) {
  table.Complete("DB", types.DB, &TypeData::Type, CheckType);
  // Frames are asked for by the list Elements, whereas the DB above needs a row for each member of
  // EType.
  table.OneRowEach("InventoryFrames", types.InventoryFrames, &CatTypeInventoryFrameSkin::Type, Elements);
  table.Rows("InventoryFrames", types.InventoryFrames, CheckInventoryFrame);
}

void Check(const TableCheck& table, const SkillDataLibrary& skills) {
  table.Complete("DB", skills.DB, &SkillData::Skill, CheckSkill);
}

void Check(const TableCheck& table, const EquipmentDataLibrary& equipment) {
  table.Complete("DB", equipment.DB, &EquipmentData::Equipment, CheckItem);
  table.Drawable("DB", EShopItem::Equipment);

  table.Picture("UnknownBackSprite", equipment.UnknownBackSprite);
  table.Rows("BackSprites", equipment.BackSprites,
             [](const TableCheck& row, const auto& band) { row.Picture("Sprite", band.Sprite); });
  // The highest level comes from the price table, so a level added there can make this check fail
  // until a band covers it. With a highest level of 3, levels 1, 2 and 3 are each looked up, and
  // the message names the first that has no band.
  const int highestLevel = table.Tables.Price.EquipmentLevelUp.HighestLevel();
  for (int level = 1; level <= highestLevel; ++level) {
    table.That(FindBand(equipment.BackSprites, level), "BackSprites", Format("no band for level {0}", level));
  }
}

}  // namespace glimmora
