#pragma once
// Draws the mesh of the MeshFilter on the same object with the renderer's
// material, placed by the object's transform. Without a material it draws
// white and opaque.
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    MeshRenderer() : Renderer(RendererKind::Mesh) {}

    // The filter of this object, or null.
    MeshFilter* filter() const;
    // The mesh drawn, or null.
    Mesh* mesh() const;
    // The mesh's bounds moved into world space; a point at the object's
    // position when there is no mesh.
    Bounds bounds() const override;

    // Marks a translucent box that lies below everything else the camera
    // sees, such as mist or open water far under the stages. Seen from above,
    // only the sky shows behind its top face, so a camera that clears to the
    // sky lays that face over the sky in the sky's own pass rather than
    // blending it over the screen in one more pass. Its texture spans the
    // top face once, as on a box, times the material's scale and offset.
    bool drawnWithSky = false;

private:
    mutable Ref<MeshFilter> filter_;
    // World bounds for this transform stamp and mesh version.
    mutable Bounds cached_;
    mutable uint64_t cachedStamp_ = UINT64_MAX;
    mutable uint64_t cachedMesh_ = 0;
    mutable uint32_t cachedVersion_ = 0;
};

}  // namespace engine
