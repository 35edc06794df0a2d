#pragma once

#include "scenes/widgets/Widget.h"

namespace glimmora {

class SkillButton;

// The four deck cats' buttons, along the bottom of a canvas.
std::vector<Ref<SkillButton>> SkillButtonRow(Node canvas);

}  // namespace glimmora
