#pragma once
// The OpenGL ES 3.0 backend. Meshes are drawn flat-shaded with one
// directional light, ambient light and fog; repeated mesh + material pairs
// are drawn instanced, opaque ones nearest first; transparent meshes and effects (lines, trails,
// particles, sprites, 3D text) are sorted back to front and blended without
// writing depth; the sky (its stars, its gradient and main object, and a
// translucent floor under the scene laid over them, see
// MeshRenderer::drawnWithSky) goes behind everything and the interface on
// top. Objects outside the camera's frustum are skipped.
//
// Create it with the GL context current (after GameWindow opened) and keep
// that context current for its whole life. GL stays inside the .cpp files.
#include <functional>
#include <memory>

#include "engine/render/RenderBackend.h"

namespace engine::gl {

class GlRenderBackend : public RenderBackend {
public:
    // What the last frame drew, for benchmarks and diagnostics.
    struct Stats {
        int drawCalls = 0;
        int meshesDrawn = 0;     // mesh renderers, instances included
        int effectsDrawn = 0;    // non-mesh renderers
        int culled = 0;          // renderers outside the frustum
        // Fragments drawn over the frame's pixels, the interface included;
        // counted only by a backend made to count fragments, else zero.
        float fragmentsPerPixel = 0.f;
    };

    // Throws std::runtime_error when the context lacks OpenGL ES 3.0 or a
    // program does not build. A backend that counts fragments draws each one
    // as a count instead of a colour (the picture is the overdraw, in red)
    // and fills Stats::fragmentsPerPixel at EndFrame; it reads the frame back
    // for that, so it is for diagnostics only.
    explicit GlRenderBackend(bool countFragments = false);
    ~GlRenderBackend() override;

    void BeginFrame(glm::ivec2 size) override;
    void DrawScene(const Scene& scene, const Camera& camera) override;
    void DrawUi(const UiDrawList& list) override;
    void EndFrame() override;
    Texture ReadPixels() override;

    // How a finished frame is shown (a window's buffer swap). With one set,
    // EndFrame hands the frame to the rasteriser and returns, and the frame
    // is shown at the start of the next one, after the game's update, or by
    // Present: a software rasteriser draws the frame while the game plays
    // the next one (or sleeps to its frame cap) instead of after it.
    void SetPresenter(std::function<void()> present);
    // Shows the frame left to be shown, if any.
    void Present();

    const Stats& stats() const;
    // Waits until everything drawn so far is finished (benchmarks time the
    // drawing itself, not just handing it over).
    void Finish();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::gl
