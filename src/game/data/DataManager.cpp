/*
 * Loads the tables, then adds the effect templates, which loading would overwrite.
 */
#include "game/data/DataManager.h"

namespace glimmora {

void DataManager::Wake() {
  SetAsSingleton(this, true);
  tables = GameTables::Load();
  for (SkillData& skill : tables.Skill.DB) skill.SkillObject = SkillObjects[skill.Skill];
}

}  // namespace glimmora
