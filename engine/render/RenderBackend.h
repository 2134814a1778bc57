#pragma once
// What a drawing backend provides; RenderSystem calls it once per frame, in
// this order: BeginFrame, DrawScene for each camera (by depth), DrawUi,
// EndFrame. ReadPixels may follow EndFrame, before the window shows the
// frame. Backends only read the scene's components; they never change them.
#include <glm/vec2.hpp>

#include "engine/render/Texture.h"

namespace engine {

class Scene;
class Camera;
struct UiDrawList;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // Starts a frame of `size` pixels, cleared to black.
    virtual void BeginFrame(glm::ivec2 size) = 0;
    // Draws the enabled renderers of the scene as the camera sees them,
    // after clearing as the camera's clear flags say.
    virtual void DrawScene(const Scene& scene, const Camera& camera) = 0;
    // Draws the interface over everything drawn so far.
    virtual void DrawUi(const UiDrawList& list) = 0;
    // Finishes the frame's drawing.
    virtual void EndFrame() = 0;
    // The finished frame, top row first; empty (0 x 0) when nothing is drawn.
    virtual Texture ReadPixels() = 0;
};

}  // namespace engine
