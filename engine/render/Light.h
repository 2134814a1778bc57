#pragma once
// A directional light shining along its object's +Z. Backends light the
// scene with the first enabled light (in enable order); without one, lit
// surfaces get the ambient light only.
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/render/EnabledList.h"

namespace engine {

class Light : public Component {
public:
    glm::vec4 color{1.f, 0.96f, 0.88f, 1.f};
    float intensity = 1.f;

    // Unit vector the light travels along, in world space.
    glm::vec3 direction() const;

    // The light backends use, or null.
    static Light* main();

    void OnEnable() override;
    void OnDisable() override;

private:
    EnabledList<Light> listing_{this};
};

}  // namespace engine
