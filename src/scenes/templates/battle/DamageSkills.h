/*
 * Declares the builders for the damage skills and the skull effect.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace glimmora {

void BuildMeteorSkill(Node root);
void BuildCloudSkill(Node root);
void BuildMineBombSkill(Node root);

void BuildPoisonSkull(Node root);

}  // namespace glimmora
