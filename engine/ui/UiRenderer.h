#pragma once
// Turns the scene's interface into triangles for a drawing backend.
#include <glm/glm.hpp>

#include "engine/ui/UiDrawList.h"

namespace engine {

class Scene;

// Clears `out` and fills it with every active root Canvas of the scene, back
// to front: canvases by sort order (ties by creation order), inside a canvas
// in hierarchy order. Positions are pixels of a screen of `screenSize`, origin
// top-left. Lays the canvases out first, so call it on the main thread after
// the frame's updates (the render system's EndFrame).
void BuildUiDrawList(Scene& scene, glm::ivec2 screenSize, UiDrawList& out);

}  // namespace engine
