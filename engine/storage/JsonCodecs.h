/*
 * Lets record fields hold GLM vectors and quaternions, stored as flat JSON number arrays. One
 * template does the work for the vector sizes, and the quaternion codec borrows the four-component
 * form by passing its parts through a vec4.
 */
#pragma once
// JSON forms of GLM values, for record files: vectors as [x, y, z], rotations
// as [x, y, z, w], colours (vec4) as [r, g, b, a].
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/storage/JsonRecord.h"

namespace engine::json {

template <int N>
struct GlmVectorCodec {
    using V = glm::vec<N, float, glm::defaultp>;
    static void Write(Json& out, const V& v) {
        out = Json::array();
        for (int i = 0; i < N; ++i) out.push_back(detail::FloatValue(v[i]));
    }
    static void Print(Printer& out, const V& v) {
        out.Put('[');
        for (int i = 0; i < N; ++i) {
            if (i > 0) out.Put(',');
            detail::PrintFloat(out, v[i]);
        }
        out.Put(']');
    }
    static bool Read(const Json& in, V& v) {
        if (!in.is_array() || in.size() != static_cast<size_t>(N)) return false;
        // Components gather in a local, so a bad one leaves the caller's vector untouched.
        V read{};
        for (int i = 0; i < N; ++i) {
            if (!in[static_cast<size_t>(i)].is_number()) return false;
            // 1e39 is a valid number but exceeds the float range, so the whole vector is refused.
            if (!detail::NarrowToFloat(in[static_cast<size_t>(i)].get<double>(), read[i])) return false;
        }
        v = read;
        return true;
    }
};

template <>
struct Codec<glm::vec2> : GlmVectorCodec<2> {};
template <>
struct Codec<glm::vec3> : GlmVectorCodec<3> {};
template <>
struct Codec<glm::vec4> : GlmVectorCodec<4> {};

template <>
struct Codec<glm::quat> {
    static void Write(Json& out, const glm::quat& q) { Codec<glm::vec4>::Write(out, glm::vec4(q.x, q.y, q.z, q.w)); }
    static void Print(Printer& out, const glm::quat& q) {
        Codec<glm::vec4>::Print(out, glm::vec4(q.x, q.y, q.z, q.w));
    }
    static bool Read(const Json& in, glm::quat& q) {
        glm::vec4 v;
        if (!Codec<glm::vec4>::Read(in, v)) return false;
        // The constructor takes w first although the array holds it last: [0, 0, 0, 1] becomes the
        // identity rotation.
        q = glm::quat(v.w, v.x, v.y, v.z);
        return true;
    }
};

}  // namespace engine::json
