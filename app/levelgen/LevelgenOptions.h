#pragma once
// Command-line options of levelgen.
#include <cstdint>
#include <optional>
#include <string>

namespace levelgen {

struct LevelgenOptions {
    int count = 0;                  // levels 1..count are generated
    int max = 0;                    // maxGeneratingLevel: the progress ratio reaches 1 there
    uint64_t seed = 0;
    std::optional<std::string> out;     // the level file to write
    std::optional<std::string> pngDir;  // where to draw each level as a PNG
    bool strict = false;            // a short level is an error
    bool help = false;
};

// Parses argv. On a bad argument returns nullopt and sets `error`.
std::optional<LevelgenOptions> ParseLevelgenOptions(int argc, char** argv, std::string& error);
const char* LevelgenUsage();

}  // namespace levelgen
