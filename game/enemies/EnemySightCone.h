#pragma once
// An enemy's sight: which targets it sees within a radius and a horizontal
// angle with no obstacle between, and the area it sees drawn as a flat fan
// that stops at walls, rebuilt after every frame's updates. A child of the
// enemy, which switches it on and off, turns it, tints its material and moves
// its radius. Every buffer and the mesh are allocated once, at creation.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Collider;
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace engine

namespace game {

class EnemySightCone : public engine::Component {
public:
    // Radius of the sphere swept by detection and by every ray of the fan.
    static constexpr float castRadius = 0.2f;

    engine::MeshRenderer* enemyConeRenderer = nullptr;  // authored; the enemy tints its material
    float viewRadius = 10.f;
    float detectHeight = 1.5f;
    float viewAngle = 90.f;
    int targetMask = 0;
    int obstacleMask = 0;
    int meshSteps = 50;
    int targetBufferSize = 8;
    bool isSightConeActive = true;
    engine::MeshFilter* meshFilter = nullptr;
    std::shared_ptr<engine::Mesh> visionMesh;
    std::vector<engine::Collider*> targetBuffer;
    std::vector<engine::Transform*> visibleTargets;
    std::vector<glm::vec3> worldPoints;
    std::vector<glm::vec3> meshVerts;
    std::vector<uint32_t> meshTris;
    int visibleCount = 0;

    // Switching off clears the fan and the visible targets.
    void SetActivation(bool enabled);
    // The volumes in sight, in query order; null while the cone is off. The
    // list is the cone's own and is refilled by the next call.
    const std::vector<engine::Collider*>* DetectTargets();
    // The horizontal direction `angle` degrees from +Z (from the object's
    // facing when global).
    glm::vec3 DirFromAngle(float angle, bool global) const;
    // The world direction of the fan's ray i (0 to meshSteps), from the left edge.
    glm::vec3 RayDirection(int i) const;
    // Sets worldPoints to where each ray of the fan stops from the current
    // pose: the first obstacle it strikes, else the full radius.
    void CastRays();
    const std::vector<engine::Transform*>& VisibleTargets() const { return visibleTargets; }
    int VisibleCount() const { return visibleCount; }

    void Awake() override;
    void LateUpdate() override;

private:
    // Ray i's angle from the facing, in degrees.
    float RayAngle(int i) const;
    void ClearFan();
    void BuildFan();
    std::vector<engine::Collider*> detected_;
    std::vector<glm::vec3> rayDirections_;
    std::vector<engine::RaycastHit> rayHits_;
};

}  // namespace game
