#pragma once
// Base of every component that draws: it holds the material and the world
// bounds, and keeps a list of the renderers that are enabled on active
// objects, which backends walk each frame (in the order they were enabled).
//
// How materials are shared: sharedMaterial() is the
// material as assigned, possibly shared with other renderers; material()
// makes this renderer's own copy on first call (from the shared one, or a
// white default) and returns it from then on, so changing it touches this
// renderer only. SetSharedMaterial drops the own copy; SetMaterial makes the
// given material this renderer's own (material() returns it, uncopied).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/render/EnabledList.h"
#include "engine/render/Material.h"

namespace engine {

enum class RendererKind { Mesh, Line, Trail, Particles, Text, Sprite };

class Renderer : public Component {
public:
    RendererKind kind() const { return kind_; }
    // The axis-aligned box around what it draws, in world space.
    virtual Bounds bounds() const = 0;

    const std::shared_ptr<Material>& sharedMaterial() const { return shared_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::shared_ptr<Material>& material();
    void SetMaterial(std::shared_ptr<Material> material);
    // What the backend draws with: the own copy when there is one, else the
    // shared material; may be null (a renderer decides its default look).
    const std::shared_ptr<Material>& drawnMaterial() const { return own_ ? own_ : shared_; }

    // Among transparent things at the same distance, higher orders draw later.
    int sortingOrder = 0;

    // Renderers enabled on active objects, of every scene.
    static const std::vector<Renderer*>& Enabled();

    // Subclasses that override these call them.
    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit Renderer(RendererKind kind) : kind_(kind) {}

private:
    RendererKind kind_;
    std::shared_ptr<Material> shared_;
    std::shared_ptr<Material> own_;
    EnabledList<Renderer> listing_{this};
};

}  // namespace engine
