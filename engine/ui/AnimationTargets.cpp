/*
 * Turns a clip track into a change on a scene object. Apply runs Resolve, which blends the track's
 * value with the property's rest value, then Write, which puts the result on the component that
 * holds the property. Both go through Bind, which finds the object and records the rest value on
 * first use, before anything is written. Values travel as vec4 whatever the property, with
 * rotations packed as quaternions.
 */
#include "engine/ui/AnimationTargets.h"

#include "engine/core/GameObject.h"
#include "engine/math/Rotation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

using Property = AnimationClip::Property;

glm::vec4 FromQuat(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
// glm's quaternion constructor takes w first, while the packed vector keeps it last. Normalizing
// makes any blended vector a unit rotation again.
glm::quat ToQuat(glm::vec4 v) { return glm::normalize(glm::quat(v.w, v.x, v.y, v.z)); }

// Must pick the same source that Write later targets: the anchored position before the local one,
// and a CanvasGroup before a Graphic. Otherwise the rest value would belong to a different
// setting. With nothing to read, alpha and colour rest at 1, so a Multiply track gives its own
// value.
glm::vec4 Read(GameObject& object, Property property) {
    switch (property) {
        case Property::Position:
            if (auto* rt = object.GetComponent<RectTransform>()) return {rt->anchoredPosition(), 0.f, 0.f};
            return {object.transform().localPosition(), 0.f};
        case Property::Rotation:
            return FromQuat(object.transform().localRotation());
        case Property::Scale:
            return {object.transform().localScale(), 0.f};
        case Property::Alpha:
            if (auto* group = object.GetComponent<CanvasGroup>()) return glm::vec4(group->alpha());
            if (auto* g = object.GetComponent<Graphic>()) return glm::vec4(g->alpha());
            return glm::vec4(1.f);
        case Property::Color:
            if (auto* g = object.GetComponent<Graphic>()) return g->color();
            return glm::vec4(1.f);
    }
    return glm::vec4(0.f);
}

}  // namespace

// The key holds the path and property but not the root, so one instance has to be used with one
// root. The returned pointer lives in the map and is valid until the rest values are reset.
AnimationTargets::Entry* AnimationTargets::Bind(GameObject& root, const AnimationClip::Track& track) {
    const auto key = std::make_pair(track.path, track.property);
    auto it = rest_.find(key);
    // An entry whose object is gone falls through: the path is searched again and the rest value
    // is taken from the object found now.
    if (it != rest_.end() && it->second.object) return &it->second;
    GameObject* object = &root;
    if (!track.path.empty()) {
        Transform* found = root.transform().Find(track.path);
        if (!found) return nullptr;
        object = &found->gameObject();
    }
    Entry& e = rest_[key];
    e.object = object;
    // Read before the caller writes anything, so the rest value is the pose from before the
    // animation.
    e.rest = Read(*object, track.property);
    return &e;
}

bool AnimationTargets::Rest(GameObject& root, const AnimationClip::Track& track, glm::vec4& out) {
    Entry* e = Bind(root, track);
    if (!e) return false;
    out = e->rest;
    return true;
}

bool AnimationTargets::Resolve(GameObject& root, const AnimationClip::Track& track, glm::vec4 value, glm::vec4& out) {
    Entry* e = Bind(root, track);
    if (!e) return false;
    // Rotation tracks hold Euler angles, which can't be blended per component with a quaternion.
    // Add and Multiply therefore both mean the same here: the track's turn composed after the rest
    // rotation, in its local frame.
    if (track.property == Property::Rotation) {
        const glm::quat q = Euler(glm::vec3(value));
        out = FromQuat(track.blend == AnimationClip::Blend::Absolute ? q : ToQuat(e->rest) * q);
        return true;
    }
    switch (track.blend) {
        case AnimationClip::Blend::Absolute:
            out = value;
            break;
        case AnimationClip::Blend::Add:
            out = e->rest + value;
            break;
        case AnimationClip::Blend::Multiply:
            // With a rest scale of 2 and a track value of 1.5, Multiply gives 3 where Add gives
            // 3.5.
            out = e->rest * value;
            break;
    }
    return true;
}

void AnimationTargets::Write(GameObject& root, const AnimationClip::Track& track, glm::vec4 v) {
    Entry* e = Bind(root, track);
    if (!e) return;
    GameObject& object = *e->object;
    switch (track.property) {
        case Property::Position:
            if (auto* rt = object.GetComponent<RectTransform>())
                rt->SetAnchoredPosition(glm::vec2(v));
            else
                object.transform().SetLocalPosition(glm::vec3(v));
            break;
        case Property::Rotation:
            object.transform().SetLocalRotation(ToQuat(v));
            break;
        case Property::Scale:
            object.transform().SetLocalScale(glm::vec3(v));
            break;
        case Property::Alpha:
            if (auto* group = object.GetComponent<CanvasGroup>()) {
                group->SetAlpha(v.x);
            } else {
                // Without a group the value goes to each Graphic on the object, though the rest
                // value came from a single one.
                for (Graphic* g : object.GetComponents<Graphic>()) g->SetAlpha(v.x);
            }
            break;
        case Property::Color:
            for (Graphic* g : object.GetComponents<Graphic>()) g->SetColor(v);
            break;
    }
}

void AnimationTargets::Apply(GameObject& root, const AnimationClip::Track& track, glm::vec4 value) {
    glm::vec4 resolved;
    if (Resolve(root, track, value, resolved)) Write(root, track, resolved);
}

glm::vec4 AnimationTargets::Mix(Property property, glm::vec4 a, glm::vec4 b, float t) {
    if (property == Property::Rotation) return FromQuat(glm::slerp(ToQuat(a), ToQuat(b), t));
    return glm::mix(a, b, t);
}

}  // namespace engine
