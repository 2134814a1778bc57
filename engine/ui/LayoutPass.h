#pragma once
// One layout of an interface tree, top-down: each active object first fits
// its own size (ContentSizeFitter), then takes its position, then arranges its
// children (layout groups) before they are visited. Canvases run it before
// drawing and before pointer events; call Run on a rectangle to have its
// subtree laid out at once (after adding children to a layout group).
namespace engine {

class RectTransform;

class LayoutPass {
public:
    static void Run(RectTransform& root);

private:
    static void Visit(RectTransform& rect, bool isRoot);
};

}  // namespace engine
