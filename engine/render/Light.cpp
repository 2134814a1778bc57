/*
 * Keeps a light in the shared list while it is enabled; main() returns the first living entry.
 */
#include "engine/render/Light.h"

#include "engine/core/GameObject.h"

namespace engine {

glm::vec3 Light::direction() const { return transform().forward(); }

Light* Light::main() {
    for (Light* l : EnabledList<Light>::All())
        if (l->alive()) return l;
    return nullptr;
}

void Light::OnEnable() { listing_.Add(); }

void Light::OnDisable() { listing_.Remove(); }

}  // namespace engine
