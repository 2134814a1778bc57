#pragma once
// A security camera of a stage: a detection circle on the floor sweeps back
// and forth between up to three nearby waypoints of its stage while the head
// looks at it. The player's shot (alive, not hiding) or a freed, running
// hostage that is on screen inside the circle turns the level's alarm on
// and is chased. Once its stage is passed the camera shuts down for good.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"
#include "game/levels/StageData.h"

namespace engine {
class Animation;
}

namespace game {

class StageTemp;

class SecurityCameraTemp : public engine::Component {
public:
    enum class CameraActiveState : int32_t { Active = 0, DisActive = 1 };
    enum class CameraDetectState : int32_t { NotDetected = 0, Detected = 1 };

    StageTemp* myStage = nullptr;                 // set by the level builder
    std::vector<engine::Renderer*> myRenderers;   // given the level's materials by the builder
    // Authored parts; each may be empty.
    engine::Animation* _animation = nullptr;      // clips "Active_Camera_Anim", "DisActive_Camera_Anim"
    engine::GameObject* _radiusObject = nullptr;  // the detection circle on the floor
    engine::GameObject* _cameraObj = nullptr;     // the swivelling head
    engine::Renderer* _cameraFovRenderer = nullptr;
    engine::Renderer* _radiusRenderer = nullptr;
    engine::Ref<engine::GameObject> detectedObject;  // the last target detected this frame
    std::vector<const WaypointNode*> cameraPathPoints;
    bool isAlive = true;
    float moveSpeed = 2.f;
    float rotationSpeed = 5.f;
    float pathWaitTime = 2.f;
    CameraActiveState cameraActiveState = CameraActiveState::DisActive;
    CameraDetectState cameraDetectState = CameraDetectState::NotDetected;
    int _effectedObjectLayers = 0;
    float _cameraRadius = 5.f;
    float _disactiveTime = 2.f;
    glm::vec4 notDetectedColor{1.f, 1.f, 1.f, 1.f};
    glm::vec4 DetectedColor{1.f, 0.f, 0.f, 1.f};
    glm::vec4 DisActiveColor{0.f, 0.f, 0.f, 0.f};
    int32_t currentPathIndex = 0;

    // The sweep points around origin: its nearest node and up to two of that
    // node's neighbours, ordered by distance to the farthest neighbour (the
    // sweep starts there). Empty for an empty or missing graph.
    static std::vector<const WaypointNode*> GetClosestThreeConnectedPoints(glm::vec3 origin,
                                                                          const WaypointGraph* graph);
    // Radius of the detection sphere, 1.5 above the circle.
    float DetectionRadius() const { return _cameraRadius * 0.5f - 0.45f; }

    // Plans the sweep and starts the activation; with fewer than two sweep
    // points the camera stays shut down for the whole level.
    void Initialize();
    void HandleVisuals();
    void HandleMovements();
    void HandleDetection();
    engine::Sequence ActiveCamera();
    // Shuts down for _disactiveTime seconds, or for good with forEver.
    engine::Sequence DisActiveCamera(bool forEver);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Points the head at the circle, pitched 20 degrees down; skipped when the
    // circle is within sqrt(minSqrDistance).
    void AimHead(bool horizontalOnly, float minSqrDistance);
    void Tint(engine::Renderer* renderer, glm::vec4 goal, float fraction);
};

}  // namespace game
