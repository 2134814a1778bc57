#pragma once
// One input event as it is queued for the next frame: what Input's
// injection functions make, what the recorder writes and the replayer reads.
#include <cstdint>
#include <string>
#include <utility>

#include <glm/vec2.hpp>

namespace engine {

struct InputEvent {
    enum class Kind : uint8_t { PointerDown, PointerMove, PointerUp, MouseButton, Key, Text, FocusLost };
    InputEvent() = default;
    explicit InputEvent(Kind k, int i = 0, glm::vec2 p = glm::vec2(0.f), bool d = false, std::string t = {})
        : kind(k), id(i), position(p), down(d), text(std::move(t)) {}

    Kind kind = Kind::FocusLost;
    int id = 0;  // pointer id, mouse button or key
    glm::vec2 position{0.f};
    bool down = false;  // mouse buttons and keys
    std::string text;   // typed text, UTF-8
};

// The word of each kind in input records (InputRecorder), in Kind order.
inline constexpr const char* kInputEventWords[] = {"down", "move", "up", "button", "key", "text", "focus-lost"};

}  // namespace engine
