#pragma once
// Turns SDL's events into Input events. The window backend passes every event
// it polls to HandleEvent (main thread); events that are not input are ignored.
//
// Positions become screen pixels with the origin at the bottom-left corner.
// Mouse coordinates are in window points; they are scaled to pixels by the
// event's window (its size in pixels over its size in points) or, when the
// event names no live window, by pixelScale and Screen::height().
union SDL_Event;

namespace engine {

class SdlInput {
public:
    static void HandleEvent(const SDL_Event& event);

    // Pixels per window point for events without a window; 1 by default.
    static void SetPixelScale(float scale);

    // Text fields call these while they hold the focus, so that SDL sends
    // typed text (and shows the on-screen keyboard on phones).
    static void StartTextInput();
    static void StopTextInput();
};

}  // namespace engine
