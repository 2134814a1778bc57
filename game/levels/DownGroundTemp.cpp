/*
 * Switches off background objects whose colliders touch the box volume, taken into world space.
 */
#include "game/levels/DownGroundTemp.h"

#include "engine/physics/Physics.h"

namespace game {

void DownGroundTemp::CheckBackgrounds() {
    if (!boxVolume) return;
    const engine::Transform& t = transform();
    const glm::vec3 center = t.TransformPoint(boxVolume->center());
    // OverlapBox takes half extents: size 4 at scale 3 gives 6.
    const glm::vec3 halfExtents = boxVolume->size() * 0.5f * t.lossyScale();
    for (engine::Collider* found : engine::Physics::OverlapBox(center, halfExtents, t.rotation()))
        if (found->gameObject().CompareTag("Background")) found->gameObject().SetActive(false);
}

}  // namespace game
