#pragma once
// Where an animated component's tracks land: resolves track paths to objects
// under the animated root, remembers each property's rest value the first
// time it is animated, and writes blended values. Shared by Animation and
// Animator. A path that names no object is skipped.
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/ui/AnimationClip.h"

namespace engine {

class GameObject;

class AnimationTargets {
public:
    // The property value a track's value stands for (its blend applied to
    // the rest value). Rotations come back as a quaternion (x, y, z, w).
    // False when the path names no object.
    bool Resolve(GameObject& root, const AnimationClip::Track& track, glm::vec4 value, glm::vec4& out);
    // The rest value of the track's property (quaternion for rotations).
    bool Rest(GameObject& root, const AnimationClip::Track& track, glm::vec4& out);
    // Writes a resolved value.
    void Write(GameObject& root, const AnimationClip::Track& track, glm::vec4 resolved);
    // Resolve then Write.
    void Apply(GameObject& root, const AnimationClip::Track& track, glm::vec4 value);
    // Mixes two resolved values of a property (slerp for rotations).
    static glm::vec4 Mix(AnimationClip::Property property, glm::vec4 a, glm::vec4 b, float t);
    // Forgets the rest values: the next animation takes the current ones.
    void ResetRestPose() { rest_.clear(); }

private:
    struct Entry {
        Ref<GameObject> object;
        glm::vec4 rest{0.f};
    };
    Entry* Bind(GameObject& root, const AnimationClip::Track& track);

    std::map<std::pair<std::string, AnimationClip::Property>, Entry> rest_;
};

}  // namespace engine
