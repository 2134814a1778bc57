/*
 * Turns events injected from any thread into input state that holds still for a frame. The Inject
 * functions queue events under a mutex; BeginFrame swaps the queue out, ages the last frame's
 * state and applies the events in order without holding the lock. An event that would change a
 * pressed state a second time in the frame goes back to the front of the queue, together with the
 * later events of its channel. The getters read the state without a lock, so they belong on the
 * thread that calls BeginFrame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

using Event = InputEvent;

// Pointers, buttons and keys are separate channels: events of one channel
// apply in order, and a channel blocked for this frame keeps its later events
// for the next frame.
struct Channel {
    int space;  // 0 pointer, 1 mouse button, 2 key
    int id;
    bool operator==(const Channel&) const = default;
};

struct TrackedTouch {
    Touch touch;
    // Where the touch was when the frame began. Deltas are measured from here, so several moves
    // add up: from (10, 0), moves to (14, 0) and (19, 0) give a delta of (9, 0), not (5, 0).
    glm::vec2 frameStart{0.f};
};

// held lasts from frame to frame, while down and up mark a change and are cleared by the next
// BeginFrame.
struct Press {
    bool held = false;
    bool down = false;
    bool up = false;
};

struct State {
    std::mutex queueMutex;
    std::deque<Event> queue;
    std::function<bool(const InputEvent&)> hook;

    std::vector<TrackedTouch> touches;
    std::array<Press, Input::kMouseButtons> buttons{};
    std::array<Press, static_cast<size_t>(Key::Count)> keys{};
    glm::vec2 mouse{0.f};
    std::string text;
};

State& state() {
    static State s;
    return s;
}

void Enqueue(Event e) {
    State& s = state();
    std::lock_guard lock(s.queueMutex);
    if (s.hook && !s.hook(e)) return;
    s.queue.push_back(std::move(e));
}

bool Ending(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }

TrackedTouch* FindTouch(int id) {
    for (TrackedTouch& t : state().touches)
        if (t.touch.fingerId == id) return &t;
    return nullptr;
}

// Each Apply returns false when the event would be the channel's second
// change of pressed state in this frame; the event then waits a frame.
bool ApplyPointer(const Event& e) {
    State& s = state();
    TrackedTouch* t = FindTouch(e.id);
    if (e.kind == Event::Kind::PointerDown && !t) {
        s.touches.push_back({Touch{e.id, e.position, glm::vec2(0.f), TouchPhase::Began}, e.position});
    } else if (e.kind == Event::Kind::PointerUp) {
        // A release without a touch to end counts as applied, so it does not block the channel.
        if (!t || Ending(t->touch)) return true;
        // The touch began in this frame; its release waits so that readers get one frame of Began
        // before Ended.
        if (t->touch.phase == TouchPhase::Began) return false;
        t->touch.phase = TouchPhase::Ended;
        t->touch.position = e.position;
        t->touch.deltaPosition = e.position - t->frameStart;
    } else if (t) {
        // A move, or a second press of a held pointer, which counts as a move.
        if (Ending(t->touch)) {
            // The pointer went down again in the frame that ended its touch. The press waits until
            // BeginFrame has erased the old touch, then begins a new one.
            if (e.kind == Event::Kind::PointerDown) return false;
        } else {
            t->touch.position = e.position;
            // A touch that began in this frame follows the move but keeps Began and its zero
            // delta.
            if (t->touch.phase != TouchPhase::Began) {
                t->touch.deltaPosition = e.position - t->frameStart;
                // The phase follows the net movement: a drag that comes back to its starting point
                // within the frame is Stationary.
                t->touch.phase = t->touch.deltaPosition == glm::vec2(0.f) ? TouchPhase::Stationary : TouchPhase::Moved;
            }
        }
    }
    // Moves without a touch get here too, so the mouse position follows the pointer while no
    // button is held.
    if (e.id == 0) s.mouse = e.position;
    return true;
}

bool ApplyPress(Press& p, bool down) {
    // Repeating the current state changes nothing: a second press of a held key does not raise
    // down again.
    if (p.held == down) return true;
    if (p.down || p.up) return false;
    p.held = down;
    (down ? p.down : p.up) = true;
    return true;
}

bool Apply(const Event& e) {
    State& s = state();
    switch (e.kind) {
        case Event::Kind::PointerDown:
        case Event::Kind::PointerMove:
        case Event::Kind::PointerUp:
            return ApplyPointer(e);
        case Event::Kind::MouseButton:
            if (e.id == 0) {
                // Button events are queued without a usable position. The press lands where the
                // mouse is at this point of the queue, after the moves that came before it.
                Event pointer(e.down ? Event::Kind::PointerDown : Event::Kind::PointerUp, 0, s.mouse);
                return ApplyPointer(pointer);
            }
            return ApplyPress(s.buttons[e.id], e.down);
        case Event::Kind::Key:
            return ApplyPress(s.keys[e.id], e.down);
        case Event::Kind::Text:
            s.text += e.text;
            return true;
        case Event::Kind::FocusLost:
            for (TrackedTouch& t : s.touches)
                if (!Ending(t.touch)) t.touch.phase = TouchPhase::Canceled;
            // Releases here bypass ApplyPress and its limit of one change per frame. A button or
            // key pressed earlier in this frame keeps its down flag, so down and up can both be
            // true.
            for (Press& p : s.buttons)
                if (p.held) p = Press{false, p.down, true};
            for (Press& p : s.keys)
                if (p.held) p = Press{false, p.down, true};
            return true;
    }
    return true;
}

// Text and focus loss have no channel: they apply in the frame that takes them from the queue and
// are never deferred.
std::optional<Channel> ChannelOf(const Event& e) {
    switch (e.kind) {
        case Event::Kind::PointerDown:
        case Event::Kind::PointerMove:
        case Event::Kind::PointerUp:
            return Channel{0, e.id};
        case Event::Kind::MouseButton:
            // Button 0 is pointer 0 and shares its order.
            return e.id == 0 ? Channel{0, 0} : Channel{1, e.id};
        case Event::Kind::Key:
            return Channel{2, e.id};
        default:
            return std::nullopt;
    }
}

bool ValidPointer(const char* operation, int id) {
    if (id >= 0) return true;
    Log::Error(fmt::format("Input > {} > pointer id {} is negative; the event is ignored", operation, id));
    return false;
}

// Null for button 0 as well, whose state lives in touch 0; the getters deal with it before they
// call this.
const Press* PressOf(int button) {
    if (button < 1 || button >= Input::kMouseButtons) return nullptr;
    return &state().buttons[button];
}

// Null for Key::Count and above, which the getters report as not pressed.
const Press* PressOf(Key key) {
    auto i = static_cast<size_t>(key);
    return i < state().keys.size() ? &state().keys[i] : nullptr;
}

const TrackedTouch* Pointer0() { return FindTouch(0); }

}  // namespace

int Input::touchCount() { return static_cast<int>(state().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = state().touches;
    if (index < 0 || index >= static_cast<int>(touches.size()))
        throw std::out_of_range(
            fmt::format("Input::GetTouch: index {} is outside 0..touchCount()-1 ({} touches)", index, touches.size()));
    return touches[index].touch;
}

bool Input::GetMouseButton(int button) {
    if (button == 0) {
        const TrackedTouch* t = Pointer0();
        return t && !Ending(t->touch);
    }
    const Press* p = PressOf(button);
    return p && p->held;
}

bool Input::GetMouseButtonDown(int button) {
    if (button == 0) {
        const TrackedTouch* t = Pointer0();
        return t && t->touch.phase == TouchPhase::Began;
    }
    const Press* p = PressOf(button);
    return p && p->down;
}

bool Input::GetMouseButtonUp(int button) {
    if (button == 0) {
        const TrackedTouch* t = Pointer0();
        // Canceled counts as up too, so losing the focus also releases button 0.
        return t && Ending(t->touch);
    }
    const Press* p = PressOf(button);
    return p && p->up;
}

glm::vec2 Input::mousePosition() { return state().mouse; }

bool Input::GetKey(Key key) {
    const Press* p = PressOf(key);
    return p && p->held;
}

bool Input::GetKeyDown(Key key) {
    const Press* p = PressOf(key);
    return p && p->down;
}

bool Input::GetKeyUp(Key key) {
    const Press* p = PressOf(key);
    return p && p->up;
}

std::string Input::inputString() { return state().text; }

void Input::InjectPointerDown(int id, glm::vec2 position) {
    if (ValidPointer("InjectPointerDown", id)) Enqueue(Event{Event::Kind::PointerDown, id, position});
}

void Input::InjectPointerMove(int id, glm::vec2 position) {
    if (ValidPointer("InjectPointerMove", id)) Enqueue(Event{Event::Kind::PointerMove, id, position});
}

void Input::InjectPointerUp(int id, glm::vec2 position) {
    if (ValidPointer("InjectPointerUp", id)) Enqueue(Event{Event::Kind::PointerUp, id, position});
}

void Input::InjectMouseButton(int button, bool down) {
    if (button < 0 || button >= kMouseButtons) {
        Log::Error(fmt::format("Input > InjectMouseButton > button {} is outside 0..{}; the event is ignored", button,
                               kMouseButtons - 1));
        return;
    }
    Enqueue(Event{Event::Kind::MouseButton, button, glm::vec2(0.f), down});
}

void Input::InjectKey(Key key, bool down) {
    if (key >= Key::Count) {
        Log::Error(fmt::format("Input > InjectKey > key {} is not a key; the event is ignored", static_cast<int>(key)));
        return;
    }
    Enqueue(Event{Event::Kind::Key, static_cast<int>(key), glm::vec2(0.f), down});
}

void Input::InjectText(std::string utf8) {
    if (!utf8.empty()) Enqueue(Event{Event::Kind::Text, 0, glm::vec2(0.f), false, std::move(utf8)});
}

void Input::InjectFocusLost() { Enqueue(Event{Event::Kind::FocusLost}); }

void Input::SetEventHook(std::function<bool(const InputEvent&)> hook) {
    State& s = state();
    std::lock_guard lock(s.queueMutex);
    s.hook = std::move(hook);
}

void Input::BeginFrame() {
    State& s = state();
    std::deque<Event> events;
    {
        // The swap keeps the lock short; events injected after it wait for the next BeginFrame.
        std::lock_guard lock(s.queueMutex);
        events.swap(s.queue);
    }

    // Ended touches have been readable for a full frame. They must go before events are applied,
    // or a deferred press of the same id would find the old touch and be put off again.
    std::erase_if(s.touches, [](const TrackedTouch& t) { return Ending(t.touch); });
    for (TrackedTouch& t : s.touches) {
        // Began lasts one frame. Leaving it here is also what lets a release deferred from the
        // last frame apply now.
        t.touch.phase = TouchPhase::Stationary;
        t.touch.deltaPosition = glm::vec2(0.f);
        t.frameStart = t.touch.position;
    }
    for (Press& p : s.buttons) p.down = p.up = false;
    for (Press& p : s.keys) p.down = p.up = false;
    s.text.clear();

    // For down, up, down of one key, the first applies, the second is refused and blocks the
    // channel, and the third queues up behind it, so the three changes take three frames. Other
    // keys are not held up.
    std::vector<Channel> blocked;
    std::deque<Event> deferred;
    for (Event& e : events) {
        std::optional<Channel> channel = ChannelOf(e);
        bool isBlocked = channel && std::find(blocked.begin(), blocked.end(), *channel) != blocked.end();
        if (isBlocked || !Apply(e)) {
            // Apply refuses only pointer, button and key events, so channel has a value here.
            if (!isBlocked) blocked.push_back(*channel);
            deferred.push_back(std::move(e));
        }
    }

    if (!deferred.empty()) {
        std::lock_guard lock(s.queueMutex);
        // In front, because events injected during the loop are newer and have to stay behind the
        // deferred ones.
        s.queue.insert(s.queue.begin(), std::make_move_iterator(deferred.begin()),
                       std::make_move_iterator(deferred.end()));
    }
}

// The event hook stays installed.
void Input::Reset() {
    State& s = state();
    {
        std::lock_guard lock(s.queueMutex);
        s.queue.clear();
    }
    s.touches.clear();
    s.buttons = {};
    s.keys = {};
    s.mouse = glm::vec2(0.f);
    s.text.clear();
    touchSupported = false;
}

}  // namespace engine
