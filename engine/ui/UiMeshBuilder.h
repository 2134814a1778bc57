#pragma once
// Writes graphics into a UiDrawList: local rectangle coordinates go through
// the current local-to-screen matrix (pixels, origin bottom-left) and are
// flipped to the draw list's top-left origin; consecutive triangles with the
// same texture and clip share a batch.
#include <glm/glm.hpp>
#include <vector>

#include "engine/ui/UiDrawList.h"

namespace engine {

class UiMeshBuilder {
public:
    UiMeshBuilder(UiDrawList& out, float screenHeight) : out_(out), screenHeight_(screenHeight) {}

    void SetTransform(const glm::mat4& localToScreen) { matrix_ = localToScreen; }
    // Pixels, origin top-left (x, y, width, height); width < 0 means none.
    void SetClip(glm::vec4 clip) { clip_ = clip; }

    // A quad over a local rectangle; uvMin is the texture's top-left corner.
    void AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color,
                 const Texture* texture);
    // A polygon that every point sees from points[0] (a fan from it).
    void AddFan(const std::vector<glm::vec2>& points, const std::vector<glm::vec2>& uvs, glm::vec4 color,
                const Texture* texture);

    // Screen point (origin top-left) of a local point under the current matrix.
    glm::vec2 ToDrawList(glm::vec2 local) const;

private:
    UiBatch& BatchFor(const Texture* texture);

    UiDrawList& out_;
    float screenHeight_;
    glm::mat4 matrix_{1.f};
    glm::vec4 clip_{0.f, 0.f, -1.f, -1.f};
};

}  // namespace engine
