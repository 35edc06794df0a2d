#pragma once

#include "engine/scene/SceneObject.h"

namespace glimmora {

class Camera;

void BuildSoldier(Node root);
void BuildElite(Node root);
// While the boss stands in the field's top row, which the top bar covers, it is drawn in the camera's layer of that
// order.
void BuildBoss(Node root, Ref<Camera> camera, int arrivedOrder);

void BuildGuardSpawnEffect(Node root);
void BuildMeteorDeathEffect(Node root);
void BuildMineBombDeathEffect(Node root);

}  // namespace glimmora
