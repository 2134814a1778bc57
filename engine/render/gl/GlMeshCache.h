#pragma once
// GPU copies of meshes: one vertex array per mesh with interleaved position,
// colour, texture coordinate, normal (zero where the mesh has none) and the
// normal of the vertex's triangle, one vertex per triangle corner, so that
// flat lighting is worked out per vertex. Uploaded once and again
// only when the mesh's version changes (dynamic meshes every time they
// change). Keyed by Mesh::id(); a copy unused for a while is released. Needs
// the GL context current.
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {
class Mesh;
}

namespace engine::gl {

class GlMeshCache {
public:
    struct GpuMesh {
        unsigned vertexArray = 0;
        unsigned vertexBuffer = 0;
        int vertexCount = 0;  // three per triangle, drawn as a plain triangle list
    };

    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // The mesh's copy, bound to its vertex array on return; its instance
    // attributes are left for the caller to point at its instance buffer.
    const GpuMesh& Bind(const Mesh& mesh);
    // Releases copies unused for many frames; call once per frame.
    void EndFrame();

private:
    struct Entry {
        GpuMesh gpu;
        uint32_t version = 0;
        uint64_t lastUsed = 0;
    };
    void Upload(const Mesh& mesh, Entry& entry);

    std::unordered_map<uint64_t, Entry> entries_;
    std::vector<float> scratch_;
    uint64_t frame_ = 0;
};

}  // namespace engine::gl
