/*
 * Works in three steps per frame: HandleVisuals, HandleMovements, then HandleDetection. A target
 * found in the last step stays in detectedObject, and the next frame's first step turns it into
 * cameraDetectState, which picks the colour and decides between chasing and sweeping. Initialize
 * plans the sweep once and starts ActiveCamera; until that sequence sets the state to Active, the
 * circle stands still and no target is taken. When the stage is passed, HandleVisuals stops the
 * running sequences and starts the final shutdown.
 */
#include "game/enemies/SecurityCameraTemp.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/ui/Animation.h"
#include "game/enemies/HostageTarget.h"
#include "game/levels/LevelTemp.h"
#include "game/levels/StageTemp.h"
#include "game/player/ShotTemp.h"
#include "game/services/CameraManager.h"

namespace game {
namespace {

float SqrDistance(glm::vec3 a, glm::vec3 b) { return engine::SqrMagnitude(a - b); }

}  // namespace

// The result points into graph's own nodes, so the graph must outlive it and its nodes must not
// move in memory while a camera keeps the points.
std::vector<const WaypointNode*> SecurityCameraTemp::GetClosestThreeConnectedPoints(glm::vec3 origin,
                                                                                   const WaypointGraph* graph) {
    if (!graph || graph->empty()) return {};
    const WaypointNode* first = nullptr;
    float best = 0.f;
    for (const WaypointNode& node : *graph) {
        const float d = SqrDistance(node.position, origin);
        if (!first || d < best) {
            first = &node;
            best = d;
        }
    }
    std::vector<const WaypointNode*> neighbours;
    for (int32_t index : ConnectedPoints(*graph, *first)) {
        const WaypointNode* n = &(*graph)[static_cast<size_t>(index)];
        // A link back to the node itself, or a second link to the same neighbour, would put one
        // point into the sweep twice and take a place from a real neighbour.
        if (n != first && std::find(neighbours.begin(), neighbours.end(), n) == neighbours.end()) neighbours.push_back(n);
    }
    std::stable_sort(neighbours.begin(), neighbours.end(), [first](const WaypointNode* a, const WaypointNode* b) {
        return SqrDistance(a->position, first->position) < SqrDistance(b->position, first->position);
    });
    if (neighbours.size() > 2) neighbours.resize(2);
    std::vector<const WaypointNode*> points{first};
    points.insert(points.end(), neighbours.begin(), neighbours.end());
    // points holds the nearest node and then its neighbours by rising distance, so the back is the
    // farthest one kept. With the node at x = 0 and neighbours at 2 and -3, last is -3; the
    // squared distances to it are 9, 25 and 0, which gives the sweep -3, 0, 2. With no neighbours,
    // last is the node itself.
    const glm::vec3 last = points.back()->position;
    std::stable_sort(points.begin(), points.end(), [last](const WaypointNode* a, const WaypointNode* b) {
        return SqrDistance(a->position, last) < SqrDistance(b->position, last);
    });
    return points;
}

void SecurityCameraTemp::Awake() {
    for (engine::Renderer* r : {_cameraFovRenderer, _radiusRenderer})
        if (r) r->material()->SetColor(DisActiveColor);
    cameraActiveState = CameraActiveState::DisActive;
}

void SecurityCameraTemp::Start() { Initialize(); }

void SecurityCameraTemp::Update() {
    HandleVisuals();
    HandleMovements();
    HandleDetection();
}

void SecurityCameraTemp::Initialize() {
    const StageData* stage = myStage ? myStage->myStageData : nullptr;
    cameraPathPoints = GetClosestThreeConnectedPoints(transform().position(), stage ? &stage->waypointGraph : nullptr);
    // A single point gives nothing to sweep between. Leaving here skips ActiveCamera below, so the
    // state stays at the DisActive set in Awake.
    if (cameraPathPoints.size() < 2) return;

    glm::vec3 mean{0.f};
    for (const WaypointNode* p : cameraPathPoints) mean += p->position;
    mean /= static_cast<float>(cameraPathPoints.size());
    const glm::vec3 toMean = mean - transform().position();
    // Only x and z count, which keeps the body upright. A mean point almost straight above or
    // below the camera gives no usable heading, so the authored rotation stays.
    if (toMean.x * toMean.x + toMean.z * toMean.z > 0.001f)
        transform().SetRotation(engine::LookRotation({toMean.x, 0.f, toMean.z}));

    if (_radiusObject) {
        _radiusObject->transform().SetPosition(cameraPathPoints[static_cast<size_t>(currentPathIndex)]->position);
        _radiusObject->transform().SetLocalScale({_cameraRadius, 1.f, _cameraRadius});
    }
    AimHead(true, 0.001f);
    StartSequence(ActiveCamera());
}

// Takes only the heading from the direction to the circle; its own pitch is replaced by the fixed
// one. With horizontalOnly the height difference is left out of the distance check, so a circle
// straight below the head does not pass as far enough away.
void SecurityCameraTemp::AimHead(bool horizontalOnly, float minSqrDistance) {
    if (!_cameraObj || !_radiusObject) return;
    glm::vec3 offset = _radiusObject->transform().position() - _cameraObj->transform().position();
    const float sqr = horizontalOnly ? offset.x * offset.x + offset.z * offset.z : engine::SqrMagnitude(offset);
    if (sqr <= minSqrDistance) return;
    const glm::vec3 look = engine::EulerAngles(engine::LookRotation(offset));
    _cameraObj->transform().SetRotation(engine::Euler(20.f, look.y, look.z));
}

// The state changes after the opening clip has run its length, or at once when there is no such
// clip.
engine::Sequence SecurityCameraTemp::ActiveCamera() {
    if (_animation && _animation->HasClip("Active_Camera_Anim")) {
        _animation->Play("Active_Camera_Anim");
        co_await engine::Wait{_animation->ClipLength("Active_Camera_Anim")};
    }
    cameraActiveState = CameraActiveState::Active;
}

// The state changes before the wait, so sweeping and detection stop at once while the clip still
// plays. The pause lasts _disactiveTime, whatever the clip's length.
engine::Sequence SecurityCameraTemp::DisActiveCamera(bool forEver) {
    cameraActiveState = CameraActiveState::DisActive;
    if (_animation && _animation->HasClip("DisActive_Camera_Anim")) _animation->Play("DisActive_Camera_Anim");
    co_await engine::Wait{_disactiveTime};
    if (!forEver) co_await ActiveCamera();
}

void SecurityCameraTemp::Tint(engine::Renderer* renderer, glm::vec4 goal, float fraction) {
    if (!renderer) return;
    const std::shared_ptr<engine::Material>& material = renderer->material();
    material->SetColor(glm::mix(material->color(), goal, fraction));
}

void SecurityCameraTemp::HandleVisuals() {
    glm::vec4 goal = DisActiveColor;
    if (cameraActiveState != CameraActiveState::DisActive) {
        cameraDetectState = detectedObject ? CameraDetectState::Detected : CameraDetectState::NotDetected;
        goal = cameraDetectState == CameraDetectState::Detected ? DetectedColor : notDetectedColor;
    }
    // The share of the remaining colour difference covered in this frame: about 0.17 at 60 frames
    // per second. The clamp makes a frame of 0.1 s or longer land on the goal instead of
    // overshooting it.
    const float fraction = engine::Clamp01(engine::Time::deltaTime() * 10.f);
    Tint(_cameraFovRenderer, goal, fraction);
    Tint(_radiusRenderer, goal, fraction);
    // isAlive lets this run once. The sequences are stopped first because an ActiveCamera still
    // waiting for its clip would otherwise set the state back to Active after the shutdown.
    if (myStage && myStage->playerPassStage && isAlive) {
        StopAllSequences();
        StartSequence(DisActiveCamera(true));
        isAlive = false;
    }
}

void SecurityCameraTemp::HandleMovements() {
    if (cameraActiveState != CameraActiveState::Active || !_radiusObject) return;
    engine::Transform& circle = _radiusObject->transform();
    const float dt = engine::Time::deltaTime();
    engine::GameObject* target = detectedObject.get();
    if (cameraDetectState == CameraDetectState::Detected && target) {
        const glm::vec3 t = target->transform().position();
        // The chase runs at 5 units per second, independent of moveSpeed, and the circle keeps its
        // own height so that it does not rise to the target's. currentPathIndex is untouched, so
        // after losing the target the circle returns to the point it was heading for.
        circle.SetPosition(engine::MoveTowards(circle.position(), {t.x, circle.position().y, t.z}, 5.f * dt));
        AimHead(false, 0.01f);
        return;
    }
    if (cameraPathPoints.empty()) return;
    const glm::vec3 point = cameraPathPoints[static_cast<size_t>(currentPathIndex)]->position;
    circle.SetPosition(engine::MoveTowards(circle.position(), point, moveSpeed * dt));
    AimHead(false, 0.01f);
    if (engine::Distance(circle.position(), point) < 0.1f) {
        ++currentPathIndex;
        if (currentPathIndex >= static_cast<int32_t>(cameraPathPoints.size())) {
            // Turns the sweep round at its end. After A, B, C the list becomes C, B, A with index
            // 0, which is the point the circle already stands at; the next frame counts it as
            // reached and moves on to B.
            std::reverse(cameraPathPoints.begin(), cameraPathPoints.end());
            currentPathIndex = 0;
        }
    }
}

void SecurityCameraTemp::HandleDetection() {
    // Cleared in every frame, so a target that leaves the sphere or stops counting is dropped
    // without any further step.
    detectedObject.reset();
    if (!_radiusObject) return;
    // With the default _cameraRadius of 5 the sphere's radius is 2.05. As its centre lies 1.5
    // higher, it reaches about 1.4 sideways at the circle's own height.
    const glm::vec3 centre = _radiusObject->transform().position() + glm::vec3(0.f, 1.5f, 0.f);
    const std::vector<engine::Collider*> found =
        engine::Physics::OverlapSphere(centre, DetectionRadius(), _effectedObjectLayers);
    if (cameraActiveState != CameraActiveState::Active) return;
    LevelTemp* level = myStage ? myStage->myLevel : nullptr;
    for (engine::Collider* volume : found) {
        engine::GameObject& object = volume->gameObject();
        bool counts = false;
        if (const ShotTemp* shot = object.GetComponent<ShotTemp>()) {
            counts = shot->isAlive && !shot->isHiding;
        } else if (const HostageNPC* hostage = object.GetComponent<HostageNPC>()) {
            counts = IsHostageTarget(*hostage) && CameraManager::Instance &&
                     CameraManager::Instance->IsVisible(hostage->_HostageCharRender);
        }
        if (!counts) continue;
        // With several targets inside, the last one in the query's order is chased, and each of
        // them turns the alarm on.
        detectedObject = &object;
        if (level) level->TurnAlarmOn(3.f);
    }
}

}  // namespace game
