/*
 * Appends shapes to the draw list as indexed triangles. Each shape first picks its batch, then
 * adds vertices and indices that count from the vertices already there. The transform and clip set
 * beforehand apply to the shapes that follow.
 */
#include "engine/ui/UiMeshBuilder.h"

namespace engine {

glm::vec2 UiMeshBuilder::ToDrawList(glm::vec2 local) const {
    const glm::vec4 p = matrix_ * glm::vec4(local, 0.f, 1.f);
    return {p.x, screenHeight_ - p.y};
}

// Only the last batch may be extended: joining an earlier one would draw the new triangles beneath
// those added since. A new batch starts at the current index count, so call this before appending
// indices.
UiBatch& UiMeshBuilder::BatchFor(const Texture* texture) {
    if (!out_.batches.empty()) {
        UiBatch& last = out_.batches.back();
        if (last.texture == texture && last.clip == clip_) return last;
    }
    UiBatch batch;
    batch.texture = texture;
    batch.firstIndex = static_cast<uint32_t>(out_.indices.size());
    batch.clip = clip_;
    out_.batches.push_back(batch);
    return out_.batches.back();
}

void UiMeshBuilder::AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color,
                            const Texture* texture) {
    if (color.a <= 0.f || max.x <= min.x || max.y <= min.y) return;
    UiBatch& batch = BatchFor(texture);
    const auto base = static_cast<uint32_t>(out_.vertices.size());
    out_.vertices.push_back({ToDrawList(min), {uvMin.x, uvMax.y}, color});
    out_.vertices.push_back({ToDrawList({min.x, max.y}), uvMin, color});
    // Local y points up, so max is the top-right corner and takes the smaller v.
    out_.vertices.push_back({ToDrawList(max), {uvMax.x, uvMin.y}, color});
    out_.vertices.push_back({ToDrawList({max.x, min.y}), uvMax, color});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) out_.indices.push_back(base + i);
    batch.indexCount += 6;
}

void UiMeshBuilder::AddFan(const std::vector<glm::vec2>& points, const std::vector<glm::vec2>& uvs, glm::vec4 color,
                           const Texture* texture) {
    if (color.a <= 0.f || points.size() < 3) return;
    UiBatch& batch = BatchFor(texture);
    const auto base = static_cast<uint32_t>(out_.vertices.size());
    for (size_t i = 0; i < points.size(); ++i) out_.vertices.push_back({ToDrawList(points[i]), uvs[i], color});
    // Five points give the triangles 0-1-2, 0-2-3 and 0-3-4.
    for (uint32_t i = 1; i + 1 < points.size(); ++i) {
        out_.indices.push_back(base);
        out_.indices.push_back(base + i);
        out_.indices.push_back(base + i + 1);
        batch.indexCount += 3;
    }
}

}  // namespace engine
