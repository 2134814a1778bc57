#pragma once
// A component that knows the size its content wants (text, image, layout
// group); layout groups and size fitters ask it.
namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float preferredWidth() const = 0;
    virtual float preferredHeight() const = 0;
};

}  // namespace engine
