/*
 * Maps SDL mouse, touch, keyboard, text and focus events onto Input's Inject calls. HandleEvent
 * picks the branch; helpers convert positions to bottom-left pixels and translate SDL's key,
 * button and finger identifiers. The fallback scale and the table of fingers are shared by the
 * whole process and persist between events, so a finger keeps its id from touch to lift.
 */
#include "engine/input/SdlInput.h"

#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// Used only when an event's window cannot be found or reports no size.
float pixelScale = 1.f;

struct Surface {
    float width;   // pixels
    float height;  // pixels
    float scale;   // pixels per window point
};

// Looks the window up for each event, so a resize or a move to a display of another density takes
// effect at once. The scale comes from the width alone and serves both axes: 800 points over 1600
// pixels gives 2.
Surface SurfaceOf(Uint32 windowId) {
    if (SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : nullptr) {
        int points = 0, pixelsW = 0, pixelsH = 0, unused = 0;
        SDL_GetWindowSize(window, &points, &unused);
        SDL_GetWindowSizeInPixels(window, &pixelsW, &pixelsH);
        // Also keeps the division below from dividing by zero.
        if (points > 0 && pixelsW > 0)
            return {static_cast<float>(pixelsW), static_cast<float>(pixelsH), static_cast<float>(pixelsW) / points};
    }
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height()), pixelScale};
}

glm::vec2 MousePixels(Uint32 windowId, int x, int y) {
    Surface s = SurfaceOf(windowId);
    // SDL counts y down from the top, so it is flipped against the last pixel row: at height 600
    // and scale 1, y = 0 gives 599 and y = 599 gives 0.
    return {x * s.scale, s.height - 1.f - y * s.scale};
}

// SDL names fingers by device and a 64-bit id; Input wants small ids, the
// first finger down being 0 so that it also acts as the mouse.
struct FingerSlot {
    // Device and finger are compared together, so equal finger ids on two devices get separate
    // slots.
    SDL_TouchID device;
    SDL_FingerID finger;
};
// The index is the id given to Input. A lifted finger leaves an empty entry instead of being
// erased, because erasing would renumber the fingers still down.
std::vector<std::optional<FingerSlot>> fingers;

int FingerIndex(const SDL_TouchFingerEvent& e, bool claim) {
    for (size_t i = 0; i < fingers.size(); ++i)
        if (fingers[i] && fingers[i]->device == e.touchId && fingers[i]->finger == e.fingerId)
            return static_cast<int>(i);
    if (!claim) return -1;
    // The lowest free slot is reused first: with fingers 0 and 1 down, lifting 0 makes the next
    // touch 0 again while the other stays 1.
    for (size_t i = 0; i < fingers.size(); ++i)
        if (!fingers[i]) {
            fingers[i] = FingerSlot{e.touchId, e.fingerId};
            return static_cast<int>(i);
        }
    fingers.push_back(FingerSlot{e.touchId, e.fingerId});
    return static_cast<int>(fingers.size()) - 1;
}

void HandleFinger(const SDL_TouchFingerEvent& e) {
    Input::touchSupported = true;
    // Only a touch-down may claim a slot; motion or lift of a finger that has none gives -1 and is
    // ignored.
    int id = FingerIndex(e, e.type == SDL_FINGERDOWN);
    if (id < 0) return;
    // SDL spreads 0..1 over the first to the last pixel, like mouse coordinates.
    Surface s = SurfaceOf(e.windowID);
    // On a surface 1600 wide, x = 1 lands on pixel 1599, not 1600. The y axis is flipped, so 0 at
    // the top becomes height - 1.
    glm::vec2 position{e.x * (s.width - 1.f), (1.f - e.y) * (s.height - 1.f)};
    if (e.type == SDL_FINGERDOWN) {
        Input::InjectPointerDown(id, position);
    } else if (e.type == SDL_FINGERMOTION) {
        Input::InjectPointerMove(id, position);
    } else {
        Input::InjectPointerUp(id, position);
        // Freed only after the lift has been sent under this id; from here the next finger can
        // take it.
        fingers[id].reset();
    }
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    // Works by offset, so Key must list A to Z, and likewise Alpha0 to Alpha9, without gaps and in
    // order.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (code - SDLK_0));
    switch (code) {
        case SDLK_ESCAPE:
        // The back button of Android devices acts as Escape.
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_SPACE: return Key::Space;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_TAB: return Key::Tab;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        default: return std::nullopt;
    }
}

// SDL numbers buttons from 1 (left, middle, right); Input uses 0 left, 1 right, 2 middle.
std::optional<int> ButtonOf(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return std::nullopt;
    }
}

}  // namespace

void SdlInput::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // Touches also arrive as synthetic mouse events; the finger events carry them.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            Input::InjectPointerMove(0, MousePixels(event.motion.windowID, event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& b = event.button;
            std::optional<int> button = ButtonOf(b.button);
            if (b.which == SDL_TOUCH_MOUSEID || !button) return;
            bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // The left button is sent as pointer 0 with its position, the same path as the first
            // finger. The other buttons carry only their state.
            if (*button == 0) {
                glm::vec2 position = MousePixels(b.windowID, b.x, b.y);
                down ? Input::InjectPointerDown(0, position) : Input::InjectPointerUp(0, position);
            } else {
                Input::InjectMouseButton(*button, down);
            }
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event.tfinger);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key makes SDL send repeated key-downs; dropping them leaves one press and one
            // release.
            if (event.key.repeat) return;
            if (std::optional<Key> key = KeyOf(event.key.keysym.sym)) Input::InjectKey(*key, event.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            Input::InjectText(event.text.text);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::InjectFocusLost();
            break;
        // Going to the background on a phone is treated like a window losing focus.
        case SDL_APP_WILLENTERBACKGROUND:
            Input::InjectFocusLost();
            break;
        default:
            break;
    }
}

// Zero, negative and NaN scales fall back to 1.
void SdlInput::SetPixelScale(float scale) { pixelScale = scale > 0.f ? scale : 1.f; }

void SdlInput::StartTextInput() { SDL_StartTextInput(); }

void SdlInput::StopTextInput() { SDL_StopTextInput(); }

}  // namespace engine
