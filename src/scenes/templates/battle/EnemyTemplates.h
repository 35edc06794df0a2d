#pragma once

#include "engine/scene/SceneObject.h"

namespace glimmora {

void BuildSoldier(Node root);
void BuildElite(Node root);
void BuildBoss(Node root);

void BuildGuardSpawnEffect(Node root);
void BuildMeteorDeathEffect(Node root);
void BuildMineBombDeathEffect(Node root);

}  // namespace glimmora
