#pragma once
// Sizes its own rectangle to the preferred size of the object's layout
// elements (a layout group's content, a text) on the chosen axes, before the
// layout pass places it. The anchors and pivot stay: with a top pivot a list
// grows downwards.
#include "engine/core/Component.h"

namespace engine {

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit() const { return fit_[0]; }
    FitMode verticalFit() const { return fit_[1]; }
    void SetHorizontalFit(FitMode m) { fit_[0] = m; }
    void SetVerticalFit(FitMode m) { fit_[1] = m; }

    void Fit();

private:
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
