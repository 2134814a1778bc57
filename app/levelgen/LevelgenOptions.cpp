/*
 * Turns levelgen's arguments into a LevelgenOptions in one pass from left to right, then checks
 * what only the whole list can tell: that both required numbers came and that there is something
 * to write. The first bad argument ends the parse with its message in `error`. An option given
 * twice keeps its last value.
 */
#include "app/levelgen/LevelgenOptions.h"

#include <charconv>
#include <string_view>

#include "engine/core/Random.h"

namespace levelgen {
namespace {

// The usage text and the --count error spell this limit out, so all three must change together.
constexpr int kMostLevels = 100000;

// Accepts only text that is a number from end to end: "12x" stops at the x and fails, as do an
// empty string, a leading space or plus sign, and a number too large for T.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

// main prints this to stdout for --help, and to stderr after the message about a bad argument.
const char* LevelgenUsage() {
    return "usage: levelgen --count N --max M [--seed S] [--out FILE] [--png DIR] [--strict]\n"
           "  --count N    generate levels 1 to N (at most 100000)\n"
           "  --max M      maxGeneratingLevel: the level at which the difficulty ramp ends\n"
           "  --seed S     seed of the random generator (default: the engine's fixed seed);\n"
           "               the same options always give the same file, byte for byte\n"
           "  --out FILE   write the level file: entry i is level i, entry 0 is null\n"
           "  --png DIR    draw each level from above as DIR/level_NNNN.png: floor (grey),\n"
           "               outer and inner walls (dark; glass light blue), doors (brown; the\n"
           "               entry green, the finish gold), the level's waypoint graph (blue;\n"
           "               bridges between stages white), enemies (red) with their patrol\n"
           "               paths, hostages (green), security cameras (violet), alarms (pink),\n"
           "               hiding spots (teal rings) and exploding objects (orange)\n"
           "  --strict     a level with fewer stages than planned, or none, is an error\n"
           "  --help       this text\n"
           "At least one of --out and --png is needed. Exit status: 0 done, 1 failed\n"
           "(bad designs, a short level under --strict, a file not written), 2 bad arguments.\n";
}

std::optional<LevelgenOptions> ParseLevelgenOptions(int argc, char** argv, std::string& error) {
    LevelgenOptions options;
    // Replaces the struct's own 0, so a run without --seed uses the engine's fixed seed.
    options.seed = engine::RandomState::kDefaultSeed;
    bool sawCount = false, sawMax = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::string_view v;
        // Moves i past the value, so the loop does not read it as an option. Whatever comes next
        // is taken, even if it looks like an option: "--out --png" names a file "--png".
        auto value = [&]() {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on, so a bad argument after --help is still an error.
            options.help = true;
        } else if (arg == "--strict") {
            options.strict = true;
        } else if (arg == "--count") {
            if (!value()) return std::nullopt;
            // The parse comes first, so the range is tested only on a number that was read.
            if (!ParseNumber(v, options.count) || options.count < 1 || options.count > kMostLevels) {
                error = "--count needs a whole number of levels from 1 to 100000, not '" + std::string(v) + "'";
                return std::nullopt;
            }
            sawCount = true;
        } else if (arg == "--max") {
            if (!value()) return std::nullopt;
            if (!ParseNumber(v, options.max) || options.max < 1) {
                error = "--max needs a level number of at least 1, not '" + std::string(v) + "'";
                return std::nullopt;
            }
            sawMax = true;
        } else if (arg == "--seed") {
            if (!value()) return std::nullopt;
            // The seed is unsigned, for which from_chars takes no minus sign, so "-1" ends here
            // instead of wrapping round to a huge seed.
            if (!ParseNumber(v, options.seed)) {
                error = "--seed needs a non-negative whole number, not '" + std::string(v) + "'";
                return std::nullopt;
            }
        } else if (arg == "--out") {
            if (!value()) return std::nullopt;
            // An empty name would still fill the optional and pass for a given output in the last
            // check.
            if (v.empty()) {
                error = "--out needs a file name";
                return std::nullopt;
            }
            options.out = std::string(v);
        } else if (arg == "--png") {
            if (!value()) return std::nullopt;
            if (v.empty()) {
                error = "--png needs a folder";
                return std::nullopt;
            }
            options.pngDir = std::string(v);
        } else {
            error = "unknown option '" + std::string(arg) + "'";
            return std::nullopt;
        }
    }
    // Has to come before the checks below, or --help on its own would fail for want of --count.
    if (options.help) return options;
    if (!sawCount || !sawMax) {
        // When both are absent, only --count is named.
        error = !sawCount ? "--count is required" : "--max is required";
        return std::nullopt;
    }
    if (!options.out && !options.pngDir) {
        error = "nothing to do: give --out FILE, --png DIR or both";
        return std::nullopt;
    }
    return options;
}

}  // namespace levelgen
