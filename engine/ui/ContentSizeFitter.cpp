/*
 * Applies the preferred size on each axis set to fit, width first, so the width is already in
 * place when the height is asked for.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit() {
    RectTransform& rt = RectTransform::Of(gameObject());
    for (int axis = 0; axis < 2; ++axis)
        if (fit_[axis] == FitMode::PreferredSize)
            rt.SetSizeWithCurrentAnchors(axis, LayoutUtility::GetPreferredSize(rt, axis));
}

}  // namespace engine
