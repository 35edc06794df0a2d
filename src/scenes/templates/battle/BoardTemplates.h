/*
 * Declares the builders for board pieces, projectiles, beams and blast bursts.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace glimmora {

void BuildPuzzle(Node root);
void BuildProjectile(Node root);
void BuildRowBeam(Node root);
void BuildColumnBeam(Node root);
void BuildBlastBurst(Node root);

}  // namespace glimmora
