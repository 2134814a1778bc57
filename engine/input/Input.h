#pragma once
// The state of touches, mouse buttons and keys for the current frame.
//
// Backends (SdlInput) and tests inject events from any thread; they queue up
// and take effect at the next BeginFrame, which the InputSystem calls at the
// start of every frame. Each finger, button and key changes its pressed state
// at most once per frame: a press and a release that arrive in the same frame
// show the press in one frame and the release in the next, so a quick tap is
// never lost. Readers run on the main thread.
//
// On desktop the left mouse button is finger 0: its press, drag and release
// are a touch and also mouse button 0. Every event of pointer 0 moves the
// mouse position. Positions are screen pixels, origin bottom-left (Screen).
#include <cstdint>
#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/input/InputEvent.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = -1;
    glm::vec2 position{0.f};
    // Movement since the previous frame; zero in the frame the touch began.
    glm::vec2 deltaPosition{0.f};
    TouchPhase phase = TouchPhase::Canceled;
};

enum class Key : uint8_t {
    Escape,  // also the platform back key
    Return,
    Backspace,
    Space,
    Left,
    Right,
    Up,
    Down,
    Tab,
    Delete,
    Home,
    End,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Count
};

class Input {
public:
    static constexpr int kMouseButtons = 3;  // 0 left, 1 right, 2 middle

    // --- the frame's state (main thread)
    static int touchCount();
    // Touches in the order they began. Throws std::out_of_range for an index
    // outside 0..touchCount()-1.
    static Touch GetTouch(int index);

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 mousePosition();

    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);

    // Text typed since the previous frame, UTF-8.
    static std::string inputString();

    // True once the platform has reported a touch screen.
    static inline bool touchSupported = false;

    // --- injection (any thread)
    static void InjectPointerDown(int id, glm::vec2 position);
    // A move of a pointer that is not down only moves the mouse (pointer 0).
    static void InjectPointerMove(int id, glm::vec2 position);
    static void InjectPointerUp(int id, glm::vec2 position);
    // Buttons 1 and 2; button 0 is pointer 0 at the mouse position.
    static void InjectMouseButton(int button, bool down);
    static void InjectKey(Key key, bool down);
    static void InjectText(std::string utf8);
    // The window lost the focus: held touches are canceled, held buttons and
    // keys are released, as no release will arrive for them.
    static void InjectFocusLost();

    // Sees every event as it is queued, in queue order, under the queue's
    // lock (so it must not inject); returning false drops the event. One hook
    // at a time: recording and replaying input use it. An empty one removes it.
    static void SetEventHook(std::function<bool(const InputEvent&)> hook);

    // Applies the queued events; called by InputSystem at the start of a frame.
    static void BeginFrame();
    // Forgets all state and queued events (tests).
    static void Reset();
};

}  // namespace engine
