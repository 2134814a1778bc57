/*
 * Keeps an expanded vertex buffer on the GPU for each mesh drawn. Bind finds or creates the mesh's
 * entry, stamps it with the current frame and calls Upload when the stored version differs from
 * the mesh's. EndFrame advances the frame counter and frees entries whose stamp has grown too old.
 * GL calls are made throughout, the destructor included, so the cache has to be destroyed while
 * its context is still current.
 */
#include "engine/render/gl/GlMeshCache.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/gl/GlShaderSources.h"

namespace engine::gl {
namespace {
constexpr uint64_t kUnusedFrames = 300;
constexpr int kFloatsPerVertex = 15;  // position 3, colour 4, uv 2, normal 3, face normal 3

void Release(GlMeshCache::GpuMesh& gpu) {
    glDeleteVertexArrays(1, &gpu.vertexArray);
    glDeleteBuffers(1, &gpu.vertexBuffer);
}
}  // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [id, entry] : entries_) Release(entry.gpu);
}

const GlMeshCache::GpuMesh& GlMeshCache::Bind(const Mesh& mesh) {
    // A mesh seen for the first time gets a default entry here, whose zero vertexArray leads to
    // creation below. The reference stays valid when the map grows, until EndFrame erases the
    // entry.
    Entry& e = entries_[mesh.id()];
    e.lastUsed = frame_;
    if (e.gpu.vertexArray == 0) {
        glGenVertexArrays(1, &e.gpu.vertexArray);
        glGenBuffers(1, &e.gpu.vertexBuffer);
        glBindVertexArray(e.gpu.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, e.gpu.vertexBuffer);
        // 15 floats make a stride of 60 bytes; the attributes start at bytes 0, 12, 28, 36 and 48.
        // The offsets, kFloatsPerVertex and the order written in Upload must change together.
        const GLsizei stride = kFloatsPerVertex * sizeof(float);
        glEnableVertexAttribArray(kPositionLocation);
        glVertexAttribPointer(kPositionLocation, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(kColorLocation);
        glVertexAttribPointer(kColorLocation, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(kUvLocation);
        glVertexAttribPointer(kUvLocation, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(7 * sizeof(float)));
        glEnableVertexAttribArray(kNormalLocation);
        glVertexAttribPointer(kNormalLocation, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(9 * sizeof(float)));
        glEnableVertexAttribArray(kFaceNormalLocation);
        glVertexAttribPointer(kFaceNormalLocation, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(12 * sizeof(float)));
        // The model matrix takes four consecutive locations, one per column. Divisor 1 advances
        // them once per instance and not per vertex.
        for (unsigned column = 0; column < 4; ++column) {
            glEnableVertexAttribArray(kModelLocation + column);
            glVertexAttribDivisor(kModelLocation + column, 1);
        }
    } else {
        glBindVertexArray(e.gpu.vertexArray);
    }
    if (e.version != mesh.version()) Upload(mesh, e);
    return e.gpu;
}

// Expands the indexed mesh to one vertex per corner, since corners shared between triangles need
// different face normals. A quad of 4 vertices and 6 indices becomes 6 vertices, or 90 floats.
void GlMeshCache::Upload(const Mesh& mesh, Entry& e) {
    const auto& positions = mesh.vertices();
    const auto& colors = mesh.colors();
    const auto& uv = mesh.uv();
    const auto& normals = mesh.normals();
    const auto& indices = mesh.triangles();
    scratch_.resize(indices.size() * kFloatsPerVertex);
    float* out = scratch_.data();
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        // The cross product is not normalised: its length is twice the triangle's area.
        const glm::vec3 a = positions[indices[t]], b = positions[indices[t + 1]], c = positions[indices[t + 2]];
        // Outward for front faces (clockwise as seen); zero for a degenerate triangle, which draws nothing.
        const glm::vec3 face = glm::cross(b - a, c - a);
        for (size_t k = 0; k < 3; ++k) {
            const uint32_t i = indices[t + k];
            // Missing attributes are filled with white, zero coordinates and a zero normal, so all
            // meshes share one layout.
            const glm::vec4 color = colors.empty() ? glm::vec4(1.f) : colors[i];
            const glm::vec2 st = uv.empty() ? glm::vec2(0.f) : uv[i];
            const glm::vec3 n = normals.empty() ? glm::vec3(0.f) : normals[i];
            const float vertex[kFloatsPerVertex] = {positions[i].x, positions[i].y, positions[i].z, color.r, color.g,
                                                    color.b, color.a, st.x, st.y, n.x, n.y, n.z, face.x, face.y, face.z};
            out = std::copy(vertex, vertex + kFloatsPerVertex, out);
        }
    }
    const GLenum usage = mesh.dynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    glBindBuffer(GL_ARRAY_BUFFER, e.gpu.vertexBuffer);
    // Refills the same buffer object, so the attribute pointers recorded in the vertex array
    // remain valid.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)), scratch_.data(), usage);
    e.gpu.vertexCount = static_cast<int>(indices.size());
    e.version = mesh.version();
}

void GlMeshCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry last bound in frame 10 survives through frame 310 and is released when the
        // counter reaches 311.
        if (frame_ - it->second.lastUsed > kUnusedFrames) {
            Release(it->second.gpu);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::gl
