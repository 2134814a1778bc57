#pragma once
// Hands the scene to the drawing backend at the end of every frame (after
// LateUpdate): each enabled camera of the scene in depth order, then the
// interface on top. The interface is built by the overlay function given at
// construction (the UI toolkit's BuildUiDrawList), which runs headless too so
// the interface lays itself out the same way with or without a window.
#include <functional>
#include <memory>

#include <glm/vec2.hpp>

#include "engine/core/SceneSystem.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Scene;

class RenderSystem : public SceneSystem {
public:
    using OverlayBuilder = std::function<void(Scene&, glm::ivec2 screenSize, UiDrawList& out)>;

    // The backend must not be null; the overlay may be empty (no interface).
    RenderSystem(Scene& scene, std::unique_ptr<RenderBackend> backend, OverlayBuilder overlay = {});

    void EndFrame() override;

    RenderBackend& backend() { return *backend_; }

private:
    Scene& scene_;
    std::unique_ptr<RenderBackend> backend_;
    OverlayBuilder overlay_;
    UiDrawList ui_;
};

}  // namespace engine
