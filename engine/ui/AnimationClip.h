#pragma once
// A named animation: tracks of keyframes, each driving one property of the
// animated object or of a child found by path ("" for the object itself,
// "Body/Arm" for a descendant). Values are vec4s: position and scale use xyz
// (an interface object's position is its anchoredPosition, xy), rotation is
// local Euler angles in degrees, alpha uses x, colour rgba. A track either
// sets the property, or adds to / multiplies the property's rest value (its
// value when first animated), so one clip serves objects placed anywhere.
// Clips are immutable once shared between components.
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {

class AnimationClip {
public:
    enum class Property { Position, Rotation, Scale, Alpha, Color };
    enum class Blend { Absolute, Add, Multiply };
    enum class WrapMode { Once, Loop, PingPong, ClampForever };
    enum class Interpolation { Linear, Smooth };

    struct Key {
        float time = 0.f;
        glm::vec4 value{0.f};
    };
    struct Track {
        std::string path;
        Property property = Property::Position;
        Blend blend = Blend::Absolute;
        Interpolation interpolation = Interpolation::Linear;
        std::vector<Key> keys;  // by time

        // Inserts a key in time order; returns the track for chaining.
        Track& AddKey(float time, glm::vec4 value);
        glm::vec4 Evaluate(float time) const;
    };

    explicit AnimationClip(std::string name, WrapMode wrap = WrapMode::Once);

    const std::string& name() const { return name_; }
    WrapMode wrapMode() const { return wrap_; }
    void SetWrapMode(WrapMode w) { wrap_ = w; }
    // The time of the last key of any track.
    float length() const;
    const std::vector<Track>& tracks() const { return tracks_; }
    Track& AddTrack(std::string path, Property property, Blend blend = Blend::Absolute,
                    Interpolation interpolation = Interpolation::Linear);

    // The clip's local time for a time since it started, by its wrap mode.
    float WrapTime(float time) const;

private:
    std::string name_;
    WrapMode wrap_;
    std::vector<Track> tracks_;
};

}  // namespace engine
