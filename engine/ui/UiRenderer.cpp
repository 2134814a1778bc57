/*
 * Lays out each root canvas and then walks its objects depth first, parents before children, so
 * later graphics cover earlier ones. Alpha and clip are passed down by value, so a change made for
 * one subtree never reaches its siblings.
 */
#include "engine/ui/UiRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMeshBuilder.h"

namespace engine {

namespace {

// The scissor box (origin top-left) of a rectangle, within an enclosing clip.
glm::vec4 ClipTo(RectTransform& rect, glm::vec4 clip, float screenHeight) {
    glm::vec3 corners[4];
    rect.GetWorldCorners(corners);
    glm::vec2 lo(corners[0]), hi(corners[0]);
    for (const glm::vec3& c : corners) {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
    }
    // Flipping y swaps the edges: on a screen 100 high, y from 20 to 50 becomes 50 to 80.
    glm::vec2 min(lo.x, screenHeight - hi.y), max(hi.x, screenHeight - lo.y);
    if (clip.z >= 0.f) {
        min = glm::max(min, glm::vec2(clip.x, clip.y));
        max = glm::min(max, glm::vec2(clip.x + clip.z, clip.y + clip.w));
    }
    // Boxes that don't overlap give a negative size, and a negative width would mean no clipping;
    // zero keeps the clip in force.
    const glm::vec2 size = glm::max(max - min, glm::vec2(0.f));
    return {min.x, min.y, size.x, size.y};
}

void Draw(GameObject& object, UiMeshBuilder& mesh, float alpha, glm::vec4 clip, float screenHeight) {
    if (!object.activeInHierarchy()) return;
    for (CanvasGroup* group : object.GetComponents<CanvasGroup>())
        if (group->enabled()) alpha = group->ignoreParentGroups() ? group->alpha() : alpha * group->alpha();
    if (alpha <= 0.f) return;
    // Set again for each object, since a sibling's subtree may have left another clip in the
    // builder.
    mesh.SetClip(clip);
    for (const auto& component : object.components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || !graphic->alive() || !graphic->enabled()) continue;
        mesh.SetTransform(graphic->rectTransform().localToWorld());
        graphic->Populate(mesh, alpha);
    }
    // Narrowed only after the object's own graphics are drawn, so the mask cuts its descendants
    // alone.
    if (auto* mask = object.GetComponent<RectMask>(); mask && mask->enabled())
        clip = ClipTo(RectTransform::Of(object), clip, screenHeight);
    for (Transform* child : object.transform().children())
        Draw(child->gameObject(), mesh, alpha, clip, screenHeight);
}

}  // namespace

void BuildUiDrawList(Scene& scene, glm::ivec2 screenSize, UiDrawList& out) {
    out.Clear();
    const float height = static_cast<float>(screenSize.y);
    UiMeshBuilder mesh(out, height);
    for (Canvas* canvas : Canvas::RootCanvases(scene)) {
        canvas->UpdateLayout(glm::vec2(screenSize));
        Draw(canvas->gameObject(), mesh, 1.f, glm::vec4(0.f, 0.f, -1.f, -1.f), height);
    }
}

}  // namespace engine
