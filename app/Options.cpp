#include "app/Options.h"

#include <charconv>
#include <string_view>

namespace app {
namespace {

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

const char* Usage() {
    return "usage: shadowshot [options]\n"
           "  --headless           no window, no GPU, no sound device; fixed frame time\n"
           "  --frames N           run N frames, then exit\n"
           "  --frame-time S       frame time of headless runs in seconds (default 1/60)\n"
           "  --data-dir DIR       folder of the settings store (else $SHADOWSHOT_DATA_DIR,\n"
           "                       else $XDG_DATA_HOME/shadowshot or ~/.local/share/shadowshot)\n"
           "  --seed S             seed of the random generator\n"
           "  --help               this text\n";
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--frames") {
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, options.frames) || options.frames < 0) {
                error = "--frames needs a whole number of frames, not '" + std::string(v) + "'";
                return std::nullopt;
            }
        } else if (arg == "--frame-time") {
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, options.frameTime) || !(options.frameTime > 0.f && options.frameTime <= 1.f)) {
                error = "--frame-time needs seconds between 0 and 1, not '" + std::string(v) + "'";
                return std::nullopt;
            }
        } else if (arg == "--data-dir") {
            if (!value(v)) return std::nullopt;
            options.dataDir = std::string(v);
        } else if (arg == "--seed") {
            if (!value(v)) return std::nullopt;
            uint64_t seed = 0;
            if (!ParseNumber(v, seed)) {
                error = "--seed needs a non-negative whole number, not '" + std::string(v) + "'";
                return std::nullopt;
            }
            options.seed = seed;
        } else {
            error = "unknown option '" + std::string(arg) + "'";
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace app
