#include "lobby/popups/InfoPopupController.h"

#include "game/common/GlimmoraExtensions.h"
#include "game/data/DataManager.h"
#include "game/progress/PlayerManager.h"
#include "lobby/deck/Collectible.h"

namespace glimmora {

void CatInfoPopupController::UpdateViewer(ECat cat) {
  const Collectible shown = Collectible::Of(cat);
  Viewer->Show(shown);
  UpdateCatInfo(cat);
  UpdateStats(cat, shown);
  UpdateSkillDescription(cat);
}

void CatInfoPopupController::UpdateCatInfo(ECat cat) {
  const CatData& data = DataManager::Cat().Get(cat);
  const TierData& tier = DataManager::Tier().Get(data.Tier);
  Viewer->TypeIcon->Sprite = DataManager::Type().Get(data.Type).IconSprite;
  Viewer->TierSlot->Color = tier.MainColor;
  Viewer->TierLabel->Object().Get<ui::Label>()->Color = tier.TextColor;
  Viewer->TierLabel->SetKey(tier.TierNameKey);
}

void CatInfoPopupController::UpdateStats(ECat cat, const Collectible& shown) {
  const auto update = [&](Ref<ui::Label> label, ECatStat stat) {
    Viewer->UpdateValueSlot(*label, shown, [&](int level) {
      const float value = DataManager::Cat().Get(cat).GetAbility(stat).GetValue(level);
      return stat == ECatStat::Attack ? std::to_string(RoundTo(value)) : GlimmoraExtensions::ToPercentString(value);
    });
  };
  update(Viewer->Label_ATK, ECatStat::Attack);
  update(Viewer->Label_SP, ECatStat::SP);
  update(Viewer->Label_Critical, ECatStat::Critical);
  update(Viewer->Label_CriticalRate, ECatStat::CriticalRate);
}

void CatInfoPopupController::UpdateSkillDescription(ECat cat) {
  const CatPlayDataRow& row = *PlayerManager::Cat.GetRow(cat);
  const ETier tier = DataManager::Cat().Get(cat).Tier;
  const SkillData& skill = DataManager::Skill().Get(row.SelectedSkill);
  Viewer->SkillIcon->Sprite = Viewer->SkillIcons.at(skill.Skill);
  Viewer->Label_SkillName->SetKey(skill.SkillNameKey);
  Viewer->Label_SkillDescription->SetKeyParameter(skill.SkilDescriptionKey, skill.GetCountValueString(tier),
                                                  skill.GetPercentValueString(tier, row.Status.Level));
}

void EquipmentInfoPopupController::UpdateViewer(EEquipment equipment) {
  const Collectible shown = Collectible::Of(equipment);
  Viewer->Show(shown);

  const EquipmentData& data = DataManager::Equipment().Get(equipment);
  Viewer->Label_EffectDescription->SetKeyParameter(data.EquipmentDescriptionKey,
                                                   data.GetValueString(shown.Status.Level));
  Viewer->UpdateValueSlot(*Viewer->Label_Effect, shown, [&](int level) { return data.GetValueString(level); });
}

}  // namespace glimmora
