#pragma once
// The mood marker over an enemy's head: a round bubble that shows "!" when
// the enemy sees a target and "?" when it is alarmed or puzzled.
#include <glm/glm.hpp>

namespace engine {
class GameObject;
}
namespace game {
class InteractiveTemp;
}

namespace content {

game::InteractiveTemp* AddMoodMarker(engine::GameObject& parent, glm::vec3 localPosition);

}  // namespace content
