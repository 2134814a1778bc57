#pragma once
// Templates of the stage's props: security camera, alarm lamp, hostage in its
// cage, hiding spot, exploding barrel and the coin; and the
// markers that float over the shot.
#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

namespace game {
class BarSystemTemp;
class DestroyedParticles;
class Text3DTemp;
}  // namespace game

namespace content {

void RegisterPropTemplates();

// The floating coin text and the health bar, built as children of the shot's
// object at `localPosition`; the shot template keeps the returned components.
// A debris piece (a box of `size` in `material`) under parent, switched off:
// once switched on it flies off at `launch`, settles, shrinks away and is removed.
game::DestroyedParticles* AddDebris(engine::GameObject& parent, const char* name, glm::vec3 size,
                                    glm::vec3 localPosition, const char* material, glm::vec3 launch);
game::Text3DTemp* AddFloatingText(engine::GameObject& parent, glm::vec3 localPosition);
game::BarSystemTemp* AddHealthBar(engine::GameObject& parent, glm::vec3 localPosition);

}  // namespace content
