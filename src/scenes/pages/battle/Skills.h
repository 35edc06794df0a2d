#pragma once

#include <map>

#include "engine/render/Camera.h"
#include "game/common/Enums.h"

namespace glimmora {

class BattleManager;

std::map<ESkill, Template> SkillTemplates();

// Gives the battle its skill buttons, their queue and the powder that fills them.
void BuildSkills(BattleManager& battle, Node canvas, Ref<Camera> camera);

}  // namespace glimmora
