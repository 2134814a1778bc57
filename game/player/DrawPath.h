#pragma once
// Draws a path with the finger or the mouse on the horizontal plane at
// fixedY, shown by the line renderer on the same object. A stroke starts on
// a press, grows while the pointer is held and ends on the release; the
// drawn points stay readable through GetPath.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Camera;
class LineRenderer;
class Transform;
}  // namespace engine

namespace game {

class DrawPath : public engine::Component {
public:
    engine::Transform* cameraFollowDrawing = nullptr;  // optional: follows the pen in x and z
    float minDistance = 0.05f;  // a new point must be farther than this from the last one
    float fixedY = 5.f;         // height of the drawing plane
    engine::Camera* cam = nullptr;  // the main camera when unset
    engine::LineRenderer* lineRenderer = nullptr;
    std::vector<glm::vec3> points;
    bool isDrawing = false;
    // Strokes are refused once the player has a shot, unless this is set:
    // the drawn-path control scheme draws the shot's paths during the match.
    bool drawWithShot = false;

    std::vector<glm::vec3> GetPath() const { return points; }
    // Gives the line's start and end the line's start colour with this alpha (clamped to 0..1).
    void SetTransparency(float alpha);

    void StartDrawing();
    void ContinueDrawing();
    void StopDrawing();

    void Awake() override;
    void Update() override;

private:
    void ShowPoints();
};

}  // namespace game
