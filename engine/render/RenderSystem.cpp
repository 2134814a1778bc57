/*
 * Drives the backend through one frame: it picks this scene's living cameras, draws the scene once
 * through each, then rebuilds the interface list and draws it last.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

namespace engine {

RenderSystem::RenderSystem(Scene& scene, std::unique_ptr<RenderBackend> backend, OverlayBuilder overlay)
    : scene_(scene), backend_(std::move(backend)), overlay_(std::move(overlay)) {
    if (!backend_) throw std::invalid_argument("RenderSystem needs a backend, got null");
}

void RenderSystem::EndFrame() {
    const glm::ivec2 size(Screen::width(), Screen::height());
    backend_->BeginFrame(size);
    std::vector<const Camera*> cameras;
    for (const Camera* c : Camera::allCameras())
        if (c->alive() && &c->scene() == &scene_) cameras.push_back(c);
    // Higher depths draw later, over lower ones; the stable sort keeps cameras of equal depth in
    // their allCameras() order.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (const Camera* c : cameras) backend_->DrawScene(scene_, *c);
    // The list is reused between frames, so last frame's entries must go first. Without an
    // overlay, DrawUi gets it empty.
    ui_.Clear();
    if (overlay_) overlay_(scene_, size, ui_);
    backend_->DrawUi(ui_);
    backend_->EndFrame();
}

}  // namespace engine
