/*
 * Walks the tree parent first, because a child's position is computed from its parent's rectangle.
 */
#include "engine/ui/LayoutPass.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutPass::Visit(RectTransform& rt, bool isRoot) {
    GameObject& object = rt.gameObject();
    if (!object.activeInHierarchy()) return;
    if (auto* fitter = object.GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) fitter->Fit();
    // The root's ancestors lie outside this walk, so it updates them too; below it the parent has
    // already been placed, and repeating the climb would be wasted work.
    if (isRoot)
        rt.ApplyLayout();
    else
        rt.ApplyOwnLayout();
    if (auto* group = object.GetComponent<LayoutGroup>(); group && group->enabled()) group->Arrange();
    for (Transform* child : object.transform().children())
        if (auto* childRect = child->gameObject().GetComponent<RectTransform>()) Visit(*childRect, false);
}

void LayoutPass::Run(RectTransform& root) { Visit(root, true); }

}  // namespace engine
