#pragma once
// The root of a tree of interface objects drawn over the screen. Its
// rectangle is the screen seen at the reference resolution: the canvas is
// scaled by scaleFactor so that its width, its height, or a blend of the two
// (matchWidthOrHeight 0 = width, 1 = height, on a logarithmic scale) matches
// the screen. Canvases draw and take pointer events in sort order (higher on
// top). A Canvas under another interface object is treated as part of the
// parent canvas.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

class Canvas : public Component {
public:
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    glm::vec2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(glm::vec2 r) { referenceResolution_ = r; }
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = match; }

    // Screen pixels per canvas unit on the screen it was last laid out for
    // (the engine Screen until then).
    float scaleFactor() const;
    float ScaleFor(glm::vec2 screenSize) const;
    // A screen point (pixels, origin bottom-left) in canvas units relative to
    // the canvas's centre.
    glm::vec2 ScreenToCanvas(glm::vec2 screenPoint) const;

    RectTransform& rectTransform() const;
    bool isRootCanvas() const;

    // Places the canvas over a screen of this size and lays out its tree:
    // size fitters, layout groups, then every rectangle's position.
    void UpdateLayout(glm::vec2 screenSize);
    // Places the canvas over the screen it was last laid out for.
    void PlaceOnScreen();

    // The enabled root canvases of a scene on active objects, back to front.
    static std::vector<Canvas*> RootCanvases(const Scene& scene);
    // Lays out every root canvas of the scene for the engine Screen.
    static void UpdateAllLayouts(const Scene& scene);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder_ = 0;
    glm::vec2 referenceResolution_{1080.f, 1920.f};
    float match_ = 0.5f;
    glm::vec2 screenSize_{0.f};  // zero: not laid out yet
};

}  // namespace engine
