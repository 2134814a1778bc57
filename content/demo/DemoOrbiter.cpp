/*
 * Works the position out afresh each frame from the clock, so no error builds up; the height bobs
 * three times a lap.
 */
#include "content/demo/DemoOrbiter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace content {

void DemoOrbiter::Update() {
    const float a = 2.f * engine::PI * (engine::Time::time() * turnsPerSecond + phase);
    transform().SetPosition(centre + glm::vec3(std::sin(a) * radius, 0.3f * std::sin(3.f * a), std::cos(a) * radius));
}

}  // namespace content
