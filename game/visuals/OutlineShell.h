#pragma once
// Draws an outline round the object's mesh by a child copy of the mesh with
// the outline material, whose colour and width it keeps up to date. The
// material is shared: every outline using it shows the colour of the last
// refresh.
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace game {

class OutlineShell : public engine::Component {
public:
    std::shared_ptr<engine::Material> _outlineMat;  // authored, shared
    glm::vec4 outlineColor{0.f, 0.f, 0.f, 1.f};
    float outlineWidth = 0.05f;
    bool updateInEditor = true;  // refresh every frame
    engine::Ref<engine::GameObject> outlineObj;  // a child: it may go before this component

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetupOutline();
    void RefreshOutline();
};

}  // namespace game
