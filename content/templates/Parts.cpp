/*
 * Assembles template objects from child GameObjects, primitive meshes, outlines and colliders.
 * AddPart and AddPoint create a new child under a parent, while AddOutline and the collider
 * helpers add a component to an object that already exists. Meshes and materials are shared, so a
 * part's size lives in its transform's scale and not in its mesh. Materials are looked up by name,
 * so they have to be registered before parts are built.
 */
#include "content/templates/Parts.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Materials.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/visuals/OutlineShell.h"

namespace content {

engine::MeshRenderer* AddPart(engine::GameObject& parent, std::string name, Shape shape, glm::vec3 size,
                              glm::vec3 localPosition, const char* material, glm::quat localRotation) {
    using engine::PrimitiveType;
    PrimitiveType type = PrimitiveType::Box;
    glm::vec3 scale = size;
    switch (shape) {
        case Shape::Box: type = PrimitiveType::Box; break;
        case Shape::Sphere: type = PrimitiveType::Sphere; break;
        case Shape::Cone: type = PrimitiveType::Cone; break;
        // The unit cylinder and capsule are 2 tall.
        case Shape::Cylinder:
            type = PrimitiveType::Cylinder;
            // A height of 1.3 becomes a scale of 0.65, which on a mesh 2 tall gives 1.3 again.
            scale.y *= 0.5f;
            break;
        case Shape::Capsule:
            type = PrimitiveType::Capsule;
            scale.y *= 0.5f;
            break;
    }
    engine::GameObject* part = engine::GameObject::Create(std::move(name), &parent.transform());
    part->transform().SetLocalPosition(localPosition);
    part->transform().SetLocalRotation(localRotation);
    // The scale also reaches whatever is later parented to this part. Things that must keep their
    // own size belong under an AddPoint child, whose scale is not touched.
    part->transform().SetLocalScale(scale);
    part->AddComponent<engine::MeshFilter>(engine::Primitives::Shared(type));
    auto* renderer = part->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(engine::Materials::Get(material));
    return renderer;
}

game::OutlineShell* AddOutline(engine::MeshRenderer& part, const char* material, glm::vec4 colour, float width,
                               bool on) {
    auto* outline = part.gameObject().AddComponent<game::OutlineShell>();
    outline->_outlineMat = engine::Materials::Get(material);
    outline->outlineColor = colour;
    outline->outlineWidth = width;
    // Neither the mesh nor the look changes while it shows.
    outline->updateInEditor = false;
    // On a part that is already live the copy was made as the component was
    // added, before it had its material: switching off drops that copy.
    outline->SetEnabled(false);
    // Switching on comes last because the look is taken at that moment, after the material, colour
    // and width are in place.
    outline->SetEnabled(on);
    return outline;
}

// The layer belongs to the whole object, so a second collider helper called on it with another
// layer moves the first volume to that layer too.
engine::BoxCollider* AddBox(engine::GameObject& object, int layer, glm::vec3 size, glm::vec3 center, bool trigger) {
    object.SetLayer(layer);
    auto* box = object.AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetCenter(center);
    box->SetTrigger(trigger);
    return box;
}

engine::SphereCollider* AddSphere(engine::GameObject& object, int layer, float radius, glm::vec3 center, bool trigger) {
    object.SetLayer(layer);
    auto* sphere = object.AddComponent<engine::SphereCollider>();
    sphere->SetRadius(radius);
    sphere->SetCenter(center);
    sphere->SetTrigger(trigger);
    return sphere;
}

// Unlike the box and sphere helpers, this one has no trigger option and leaves that setting at the
// collider's default.
engine::CapsuleCollider* AddCapsule(engine::GameObject& object, int layer, float radius, float height, glm::vec3 center) {
    object.SetLayer(layer);
    auto* capsule = object.AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(radius);
    capsule->SetHeight(height);
    capsule->SetCenter(center);
    return capsule;
}

engine::GameObject& AddPoint(engine::GameObject& parent, std::string name, glm::vec3 localPosition) {
    engine::GameObject* point = engine::GameObject::Create(std::move(name), &parent.transform());
    point->transform().SetLocalPosition(localPosition);
    return *point;
}

}  // namespace content
