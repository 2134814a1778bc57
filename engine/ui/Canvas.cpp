/*
 * Keeps a list of enabled canvases and fits each root canvas to the screen. Layout stores the
 * screen size, places and scales the canvas's rectangle, then runs the layout pass over its tree.
 * The stored size also serves later scale and point conversions, which use the engine's screen
 * until a layout has run.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Holds plain pointers from all scenes, so OnDisable must take a canvas out before it is
// destroyed.
std::vector<Canvas*>& enabledCanvases() {
    static std::vector<Canvas*> list;
    return list;
}

glm::vec2 EngineScreen() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }
}  // namespace

void Canvas::Awake() { RectTransform::Of(gameObject()); }

void Canvas::OnEnable() { enabledCanvases().push_back(this); }

void Canvas::OnDisable() {
    auto& list = enabledCanvases();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

RectTransform& Canvas::rectTransform() const { return RectTransform::Of(gameObject()); }

bool Canvas::isRootCanvas() const { return rectTransform().parentRect() == nullptr; }

// Blends the two ratios as logarithms, so doubling and halving cancel out. For a 1080 by 1920
// reference on a 2160 by 1920 screen, the width gives 2 and the height 1. A match of 0.5 gives
// about 1.41. Any size that isn't positive gives 1, which keeps the logarithm and the callers'
// divisions valid.
float Canvas::ScaleFor(glm::vec2 screen) const {
    if (screen.x <= 0.f || screen.y <= 0.f || referenceResolution_.x <= 0.f || referenceResolution_.y <= 0.f) return 1.f;
    const float byWidth = std::log2(screen.x / referenceResolution_.x);
    const float byHeight = std::log2(screen.y / referenceResolution_.y);
    const float match = std::clamp(match_, 0.f, 1.f);
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

float Canvas::scaleFactor() const { return ScaleFor(screenSize_.x > 0.f ? screenSize_ : EngineScreen()); }

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screenPoint) const {
    const glm::vec2 screen = screenSize_.x > 0.f ? screenSize_ : EngineScreen();
    // On a 1000 by 800 screen at scale 2, the point (700, 400) becomes (100, 0).
    return (screenPoint - screen * 0.5f) / scaleFactor();
}

void Canvas::PlaceOnScreen() {
    const glm::vec2 screen = screenSize_.x > 0.f ? screenSize_ : EngineScreen();
    const float scale = ScaleFor(screen);
    RectTransform& rt = rectTransform();
    rt.SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    rt.SetPivot(glm::vec2(0.5f));
    rt.SetAnchoredPosition(glm::vec2(0.f));
    // Dividing by the scale makes the scaled rectangle cover the screen exactly: 2160 by 3840 at
    // scale 2 is 1080 by 1920 units.
    rt.SetSizeDelta(screen / scale);
    Transform& t = transform();
    // World units of the canvas are screen pixels, with the origin at the screen's corner, so
    // screen points can be tested against rectangles directly.
    const glm::vec3 position(screen * 0.5f, 0.f);
    if (t.position() != position) t.SetPosition(position);
    if (t.localScale() != glm::vec3(scale)) t.SetLocalScale(glm::vec3(scale));
    if (t.localRotation() != glm::quat(1.f, 0.f, 0.f, 0.f)) t.SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
}

void Canvas::UpdateLayout(glm::vec2 screenSize) {
    // Must be stored first, because placing the canvas reads it.
    screenSize_ = screenSize;
    PlaceOnScreen();
    LayoutPass::Run(rectTransform());
}

std::vector<Canvas*> Canvas::RootCanvases(const Scene& scene) {
    std::vector<Canvas*> out;
    for (Canvas* c : enabledCanvases())
        if (&c->scene() == &scene && c->alive() && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder_ != b->sortingOrder_) return a->sortingOrder_ < b->sortingOrder_;
        // Equal sorting orders fall back to the instance id, so drawing and pointer order stay the
        // same from frame to frame.
        return a->instanceId() < b->instanceId();
    });
    return out;
}

void Canvas::UpdateAllLayouts(const Scene& scene) {
    for (Canvas* c : RootCanvases(scene)) c->UpdateLayout(EngineScreen());
}

}  // namespace engine

