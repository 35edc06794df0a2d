/*
 * Gathers the data behind one cat or one item of equipment and hands it to the matching viewer. A
 * Collectible supplies what both kinds share, such as picture, name and level, and the data tables
 * supply the rest. Nothing is kept between calls, so each update draws the whole popup from the
 * current progress.
 */
#include "lobby/popups/InfoPopupController.h"

#include "game/common/GlimmoraExtensions.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"
#include "lobby/deck/Collectible.h"

namespace glimmora {

void CatInfoPopupController::UpdateViewer(ECat cat) {
  const Collectible shown = Collectible::Of(cat);
  const CatData& data = DataManager::Cat().Get(cat);
  const TierData& tier = DataManager::Tier().Get(data.Tier);
  Viewer->Show(shown);
  Viewer->UpdateCatSprite(shown.Picture, shown.Back);
  Viewer->UpdateCatInfo(DataManager::Type().Get(data.Type).IconSprite, tier.MainColor, tier.TextColor, tier.TierNameKey,
                        shown.NameKey);
  UpdateStats(cat, shown);
  UpdateSkill(cat);
}

void CatInfoPopupController::UpdateStats(ECat cat, const Collectible& shown) {
  // The viewer chooses the levels and calls back for the text of each, so the same code yields
  // both the current value and the next. The callbacks run before UpdateValueSlot returns, which
  // is why they may capture by reference.
  const auto update = [&](Ref<ui::Label> label, ECatStat stat) {
    Viewer->UpdateValueSlot(*label, shown, [&](int level) {
      const float value = DataManager::Cat().Get(cat).GetAbility(stat).GetValue(level);
      // Attack is shown as a rounded whole number, and the other three stats as percentages.
      return stat == ECatStat::Attack ? std::to_string(RoundTo(value)) : GlimmoraExtensions::ToPercentString(value);
    });
  };
  update(Viewer->Label_ATK, ECatStat::Attack);
  update(Viewer->Label_SP, ECatStat::SP);
  update(Viewer->Label_Critical, ECatStat::Critical);
  update(Viewer->Label_CriticalRate, ECatStat::CriticalRate);
}

void CatInfoPopupController::UpdateSkill(ECat cat) {
  // The cat must have a row in the play data, since its selected skill and level are read from
  // there.
  const CatPlayDataRow& row = *PlayerManager::Cat.GetRow(cat);
  const ETier tier = DataManager::Cat().Get(cat).Tier;
  const SkillData& skill = DataManager::Skill().Get(row.SelectedSkill);
  // The viewer needs an icon for each skill that can be selected.
  Viewer->SkillIcon->Sprite = Viewer->SkillIcons.at(skill.Skill);
  Viewer->UpdateSetWindowSize(false);
  // The count depends on the tier alone, while the percentage also grows or changes with the cat's
  // level.
  Viewer->UpdateSkillDescription(skill.SkillNameKey, skill.SkilDescriptionKey, skill.GetCountValueString(tier),
                                 skill.GetPercentValueString(tier, row.Status.Level));
}

void EquipmentInfoPopupController::UpdateViewer(EEquipment equipment) {
  const Collectible shown = Collectible::Of(equipment);
  const EquipmentData& data = DataManager::Equipment().Get(equipment);
  Viewer->Show(shown);
  Viewer->UpdateSprite(shown.Picture, shown.Back);
  Viewer->UpdateInfo(shown.NameKey);
  Viewer->UpdateEffectInfo(data.EquipmentDescriptionKey, data.GetValueString(shown.Status.Level));
  // The value slot takes the same callback form as the cat's stats, so the next value appears here
  // under the same conditions.
  Viewer->UpdateValueSlot(*Viewer->Label_Effect, shown, [&](int level) { return data.GetValueString(level); });
}

}  // namespace glimmora
