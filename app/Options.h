#pragma once
// Command-line options of shadowshot.
#include <cstdint>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

namespace app {

struct Options {
    bool headless = false;
    int frames = -1;                 // run this many frames and exit; -1 runs until closed
    float frameTime = 1.f / 60.f;    // fixed frame time of headless runs
    std::optional<std::string> dataDir;
    std::optional<uint64_t> seed;
    glm::ivec2 window{540, 960};     // window size in points
    bool fullscreen = false;
    // Writes the last frame to this PNG file and exits after `frames` frames.
    std::optional<std::string> screenshot;
    // Draws each fragment as a count (additive, no colours) and prints the
    // fragments drawn per pixel at the end: how much overdraw a frame has.
    bool countFragments = false;
    // Builds this level instead of the player's, leaving the player record alone.
    std::optional<int> playLevel;
    // After the last frame, writes the object tree as JSON to this file.
    std::optional<std::string> dumpScene;
    // The level file; by default the shipped data/levels.json.
    std::optional<std::string> levels;
    // Plays this many matches with the built-in player, then exits.
    std::optional<int> autoplay;
    // Writes every frame's time step and input event to this file.
    std::optional<std::string> record;
    // Runs the frames of this input record in place of the live input.
    std::optional<std::string> replay;
    // How the local ad service answers: every advertisement, none, or no network.
    enum class Ads { fill, nofill, offline };
    Ads ads = Ads::fill;
    // Chooses the control scheme (joystick, path, tap or touch) and stores the choice.
    std::optional<std::string> controller;
    // Shows the drawing demonstration instead of the game.
    bool demo = false;
    // Shows the territory claim demonstration instead of the game.
    bool territory = false;
    bool help = false;
};

// Frames a screenshot run renders when --frames is not given.
constexpr int kDefaultScreenshotFrames = 30;

// Parses argv. On a bad argument returns nullopt and sets `error`.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
const char* Usage();

}  // namespace app
