#include "engine/render/gl/GlMeshCache.h"

#include <epoxy/gl.h>

#include "engine/render/Mesh.h"
#include "engine/render/gl/GlShaderSources.h"

namespace engine::gl {
namespace {
constexpr uint64_t kUnusedFrames = 300;
constexpr int kFloatsPerVertex = 12;  // position 3, colour 4, uv 2, normal 3

void Release(GlMeshCache::GpuMesh& gpu) {
    glDeleteVertexArrays(1, &gpu.vertexArray);
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
}
}  // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [id, entry] : entries_) Release(entry.gpu);
}

const GlMeshCache::GpuMesh& GlMeshCache::Bind(const Mesh& mesh) {
    Entry& e = entries_[mesh.id()];
    e.lastUsed = frame_;
    if (e.gpu.vertexArray == 0) {
        glGenVertexArrays(1, &e.gpu.vertexArray);
        glGenBuffers(1, &e.gpu.vertexBuffer);
        glGenBuffers(1, &e.gpu.indexBuffer);
        glBindVertexArray(e.gpu.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, e.gpu.vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.gpu.indexBuffer);
        const GLsizei stride = kFloatsPerVertex * sizeof(float);
        glEnableVertexAttribArray(kPositionLocation);
        glVertexAttribPointer(kPositionLocation, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(kColorLocation);
        glVertexAttribPointer(kColorLocation, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(kUvLocation);
        glVertexAttribPointer(kUvLocation, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(7 * sizeof(float)));
        glEnableVertexAttribArray(kNormalLocation);
        glVertexAttribPointer(kNormalLocation, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(9 * sizeof(float)));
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

void GlMeshCache::Upload(const Mesh& mesh, Entry& e) {
    const auto& positions = mesh.vertices();
    const auto& colors = mesh.colors();
    const auto& uv = mesh.uv();
    const auto& normals = mesh.normals();
    scratch_.resize(positions.size() * kFloatsPerVertex);
    float* out = scratch_.data();
    for (size_t i = 0; i < positions.size(); ++i) {
        const glm::vec4 c = colors.empty() ? glm::vec4(1.f) : colors[i];
        const glm::vec2 t = uv.empty() ? glm::vec2(0.f) : uv[i];
        const glm::vec3 n = normals.empty() ? glm::vec3(0.f) : normals[i];
        *out++ = positions[i].x;
        *out++ = positions[i].y;
        *out++ = positions[i].z;
        *out++ = c.r;
        *out++ = c.g;
        *out++ = c.b;
        *out++ = c.a;
        *out++ = t.x;
        *out++ = t.y;
        *out++ = n.x;
        *out++ = n.y;
        *out++ = n.z;
    }
    const GLenum usage = mesh.dynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    glBindBuffer(GL_ARRAY_BUFFER, e.gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)), scratch_.data(), usage);
    const auto& indices = mesh.triangles();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 usage);
    e.gpu.indexCount = static_cast<int>(indices.size());
    e.version = mesh.version();
}

void GlMeshCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > kUnusedFrames) {
            Release(it->second.gpu);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::gl
