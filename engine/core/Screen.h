#pragma once
// The size of the game's screen (window or headless surface) in pixels.
// Screen points have their origin at the bottom-left corner, y up.
namespace engine {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static float dpi() { return dpi_; }
    // Window backends and harnesses set it when the surface size changes.
    static void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    static void SetDpi(float dpi) { dpi_ = dpi; }

private:
    static inline int width_ = 540;
    static inline int height_ = 960;
    static inline float dpi_ = 160.f;
};

}  // namespace engine
