/*
 * Stores vertex arrays and triangle indices and checks them as they are set, so that optional
 * arrays match the vertex count and each index is in range. Positions therefore go in first, then
 * the attributes and triangles. Changes to the geometry or bounds end in Changed(), which raises
 * the version, while normals and bounds are recomputed only on request.
 */
#include "engine/render/Mesh.h"

#include <atomic>
#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <stdexcept>

namespace engine {
namespace {
// Starts at 1, which leaves 0 free as "no mesh yet" in MeshRenderer's cache. Atomic, so meshes
// made on different threads still get distinct ids.
std::atomic<uint64_t> g_nextMeshId{1};

template <class T>
void AssignIfCount(std::vector<T>& out, std::span<const T> in, size_t count, const char* what) {
    // An empty span passes and removes the attribute. The check comes before the assignment, so a
    // throw leaves the old array in place.
    if (!in.empty() && in.size() != count)
        throw std::invalid_argument(fmt::format("Mesh > {} has {} entries for {} vertices", what, in.size(), count));
    out.assign(in.begin(), in.end());
}
}  // namespace

Mesh::Mesh(std::string meshName) : name(std::move(meshName)), id_(g_nextMeshId++) {}

// The copy is a separate mesh to caches: it takes a fresh id and its version starts again at 1.
Mesh::Mesh(const Mesh& other)
    : name(other.name),
      vertices_(other.vertices_),
      normals_(other.normals_),
      colors_(other.colors_),
      uv_(other.uv_),
      triangles_(other.triangles_),
      bounds_(other.bounds_),
      dynamic_(other.dynamic_),
      id_(g_nextMeshId++) {}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other) return *this;
    name = other.name;
    vertices_ = other.vertices_;
    normals_ = other.normals_;
    colors_ = other.colors_;
    uv_ = other.uv_;
    triangles_ = other.triangles_;
    bounds_ = other.bounds_;
    dynamic_ = other.dynamic_;
    // Assignment keeps this mesh's own id, so only the raised version tells caches that the
    // contents were replaced.
    Changed();
    return *this;
}

// Attributes survive when the count stays the same, as when a mesh is animated. The bounds are not
// touched here; call RecalculateBounds or SetBounds when the shape changes.
void Mesh::SetVertices(std::span<const glm::vec3> vertices) {
    vertices_.assign(vertices.begin(), vertices.end());
    if (normals_.size() != vertices_.size()) normals_.clear();
    if (colors_.size() != vertices_.size()) colors_.clear();
    if (uv_.size() != vertices_.size()) uv_.clear();
    if (!triangles_.empty()) {
        for (uint32_t index : triangles_)
            if (index >= vertices_.size()) {
                // One index out of range drops the whole list: going from 4 vertices to 3 clears
                // the triangles if any of them uses index 3.
                triangles_.clear();
                break;
            }
    }
    Changed();
}

void Mesh::SetNormals(std::span<const glm::vec3> normals) {
    AssignIfCount(normals_, normals, vertices_.size(), "normals");
    Changed();
}

void Mesh::SetColors(std::span<const glm::vec4> colors) {
    AssignIfCount(colors_, colors, vertices_.size(), "colors");
    Changed();
}

void Mesh::SetUV(std::span<const glm::vec2> uv) {
    AssignIfCount(uv_, uv, vertices_.size(), "uv");
    Changed();
}

void Mesh::SetTriangles(std::span<const uint32_t> triangles) {
    if (triangles.size() % 3 != 0)
        throw std::invalid_argument(
            fmt::format("Mesh > '{}' needs three indices per triangle, got {}", name, triangles.size()));
    // All indices are checked before anything is stored, so a throw leaves the old triangles.
    for (uint32_t index : triangles)
        if (index >= vertices_.size())
            throw std::invalid_argument(
                fmt::format("Mesh > '{}' has triangle index {} but only {} vertices", name, index, vertices_.size()));
    triangles_.assign(triangles.begin(), triangles.end());
    Changed();
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    colors_.clear();
    uv_.clear();
    triangles_.clear();
    Changed();
}

void Mesh::RecalculateNormals() {
    normals_.assign(vertices_.size(), glm::vec3(0.f));
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const uint32_t a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // Unnormalised: larger faces weigh more on a shared vertex.
        const glm::vec3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        normals_[a] += face;
        normals_[b] += face;
        normals_[c] += face;
    }
    for (glm::vec3& n : normals_) {
        const float length = glm::length(n);
        // A vertex without faces, or whose faces cancel out, gets straight up, since dividing by a
        // length of zero would give NaN.
        n = length > 1e-12f ? n / length : glm::vec3(0.f, 1.f, 0.f);
    }
    Changed();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds{};
    } else {
        // Starting from the first vertex rather than zero keeps the origin out of the box.
        glm::vec3 lo = vertices_[0], hi = vertices_[0];
        for (const glm::vec3& v : vertices_) {
            lo = glm::min(lo, v);
            hi = glm::max(hi, v);
        }
        bounds_ = Bounds::FromMinMax(lo, hi);
    }
    Changed();
}

void Mesh::SetBounds(const Bounds& bounds) {
    bounds_ = bounds;
    Changed();
}

}  // namespace engine
