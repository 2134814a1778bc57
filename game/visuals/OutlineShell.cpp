/*
 * Keeps a child object that carries the same mesh as this one, drawn with the outline material.
 * Enabling the component builds the child and disabling it destroys it. RefreshOutline is the
 * common path: it creates the child if it is gone, then pushes the colour, width and mesh to it.
 */
#include "game/visuals/OutlineShell.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void OutlineShell::OnEnable() { RefreshOutline(); }

void OutlineShell::OnDisable() {
    if (!outlineObj) return;
    engine::GameObject::DestroyImmediate(outlineObj.get());
    outlineObj.reset();
}

void OutlineShell::Update() {
    if (updateInEditor) RefreshOutline();
}

void OutlineShell::SetupOutline() {
    // Makes the call repeatable: a refresh builds a child only when none exists.
    if (outlineObj) return;
    auto* filter = GetComponent<engine::MeshFilter>();
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (!filter || !renderer) {
        engine::Log::Warning("OutlineShell: neither a mesh holder with a mesh renderer nor a skinned mesh renderer "
                             "was found on " + gameObject().name());
        return;
    }
    outlineObj = engine::GameObject::Create("OutlineShell", &transform());
    outlineObj->transform().SetLocalPosition(glm::vec3(0.f));
    outlineObj->AddComponent<engine::MeshFilter>()->SetMesh(filter->mesh());
    auto* shell = outlineObj->AddComponent<engine::MeshRenderer>();
    shell->SetSharedMaterial(_outlineMat);
    // One step below the object's own order, so the shell sorts behind it.
    shell->sortingOrder = renderer->sortingOrder - 1;
}

void OutlineShell::RefreshOutline() {
    SetupOutline();
    if (_outlineMat) {
        _outlineMat->SetColor(engine::Material::kOutlineColor, outlineColor);
        // A negative width is treated as 0.
        _outlineMat->SetFloat(engine::Material::kOutlineWidth, std::max(0.f, outlineWidth));
    }
    // Setup makes no child when the mesh filter or renderer is missing.
    if (!outlineObj) return;
    auto* own = GetComponent<engine::MeshFilter>();
    auto* copy = outlineObj->GetComponent<engine::MeshFilter>();
    // Follows a mesh swapped on the object after the shell was made.
    if (own && copy && copy->mesh() != own->mesh()) copy->SetMesh(own->mesh());
}

}  // namespace game
