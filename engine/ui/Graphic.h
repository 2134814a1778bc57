#pragma once
// Base of what an interface object draws (Image, Text): a colour, a tint set
// by the widget that owns it (pressed, disabled), and whether it takes pointer
// hits. Drawn in hierarchy order by BuildUiDrawList.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;
class UiMeshBuilder;

class Graphic : public Component {
public:
    glm::vec4 color() const { return color_; }
    void SetColor(glm::vec4 c) { color_ = c; }
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }
    // Multiplied with the colour when drawn.
    glm::vec4 tint() const { return tint_; }
    void SetTint(glm::vec4 t) { tint_ = t; }

    RectTransform& rectTransform() const;

    // Adds the triangles of the graphic in its local rectangle space;
    // groupAlpha is the product of the enclosing canvas groups.
    virtual void Populate(UiMeshBuilder& mesh, float groupAlpha) = 0;

    void Awake() override;

protected:
    glm::vec4 DrawColor(float groupAlpha) const { return color_ * tint_ * glm::vec4(1.f, 1.f, 1.f, groupAlpha); }

private:
    glm::vec4 color_{1.f};
    glm::vec4 tint_{1.f};
    bool raycastTarget_ = true;
};

}  // namespace engine
