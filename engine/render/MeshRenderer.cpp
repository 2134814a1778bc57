/*
 * Finds the mesh through the object's MeshFilter and caches its world-space box.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"

namespace engine {

MeshFilter* MeshRenderer::filter() const {
    // The lookup repeats until a filter is found, so one added later is picked up.
    if (!filter_) filter_ = GetComponent<MeshFilter>();
    return filter_.get();
}

Mesh* MeshRenderer::mesh() const {
    MeshFilter* f = filter();
    return f ? f->mesh().get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Transform& t = transform();
    const Mesh* m = mesh();
    if (!m) return Bounds{t.position(), glm::vec3(0.f)};
    // The stamp catches a moved transform, the id a swapped mesh and the version an edited one.
    if (cachedStamp_ != t.changeStamp() || cachedMesh_ != m->id() || cachedVersion_ != m->version()) {
        cached_ = m->bounds().Transformed(t.localToWorldMatrix());
        cachedStamp_ = t.changeStamp();
        cachedMesh_ = m->id();
        cachedVersion_ = m->version();
    }
    return cached_;
}

}  // namespace engine
