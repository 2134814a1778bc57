#pragma once
// The backend of headless runs: draws nothing and needs no GPU or display.
#include "engine/render/RenderBackend.h"

namespace engine {

class NullRenderBackend : public RenderBackend {
public:
    void BeginFrame(glm::ivec2) override {}
    void DrawScene(const Scene&, const Camera&) override {}
    void DrawUi(const UiDrawList&) override {}
    void EndFrame() override {}
    Texture ReadPixels() override { return {}; }
};

}  // namespace engine
