#pragma once
// Command-line options of shadowshot.
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
    bool headless = false;
    int frames = -1;                 // run this many frames and exit; -1 runs until closed
    float frameTime = 1.f / 60.f;    // fixed frame time of headless runs
    std::optional<std::string> dataDir;
    std::optional<uint64_t> seed;
    bool help = false;
};

// Parses argv. On a bad argument returns nullopt and sets `error`.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
const char* Usage();

}  // namespace app
