/*
 * Keeps the enabled-renderer list in step with the component's state and manages the shared and
 * own materials.
 */
#include "engine/render/Renderer.h"

namespace engine {

const std::vector<Renderer*>& Renderer::Enabled() { return EnabledList<Renderer>::All(); }

void Renderer::OnEnable() { listing_.Add(); }

void Renderer::OnDisable() { listing_.Remove(); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    shared_ = std::move(material);
    own_.reset();
}

const std::shared_ptr<Material>& Renderer::material() {
    // The copy is taken once, so later changes to the shared material object do not replace it.
    if (!own_) own_ = shared_ ? std::make_shared<Material>(*shared_) : std::make_shared<Material>();
    return own_;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    shared_ = material;
    own_ = std::move(material);
}

}  // namespace engine
