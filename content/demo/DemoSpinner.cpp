/*
 * Each frame's yaw comes from the clock and the yaw saved at start.
 */
#include "content/demo/DemoSpinner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"

namespace content {

void DemoSpinner::Start() { startYaw_ = transform().eulerAngles().y; }

void DemoSpinner::Update() {
    const float t = engine::Time::time() * degreesPerSecond;
    // With a sweep of 40, PingPong runs 0 to 80 and back, so the offset runs -40 to 40.
    const float yaw = sweep > 0.f ? startYaw_ + engine::PingPong(t, 2.f * sweep) - sweep : startYaw_ + t;
    const glm::vec3 euler = transform().eulerAngles();
    transform().SetRotation(engine::Euler(euler.x, yaw, euler.z));
}

}  // namespace content
