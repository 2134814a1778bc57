/*
 * Turns the command line into an Options value, or into one error message for the player. A single
 * pass over argv checks each value as it is read, with small parsers that accept a text only as a
 * whole. Rules about combinations wait until the pass is over, so the order of the options does
 * not matter. Nothing is carried out here: the result only tells the rest of the program what to
 * do, and later code relies on the ranges checked here.
 */
#include "app/Options.h"

#include <charconv>
#include <string_view>

#include "game/player/ControlScheme.h"

namespace app {
namespace {

// Accepts the text only when the number fills it: "12x" stops at the x and fails, and so do an
// empty text, a leading space or plus sign, and a value too large for T. The output may already be
// written when the result is false, as with the 12 of "12x", so callers must not use it then.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// "WxH" with both sides whole numbers from 1 to 16384.
bool ParseSize(std::string_view text, glm::ivec2& out) {
    // Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" fails because "960x2"
    // is not a whole number.
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    // Parsed into a local so that a refused size leaves the caller's value as it was.
    glm::ivec2 size;
    if (!ParseNumber(text.substr(0, x), size.x) || !ParseNumber(text.substr(x + 1), size.y)) return false;
    if (size.x < 1 || size.y < 1 || size.x > 16384 || size.y > 16384) return false;
    out = size;
    return true;
}

}  // namespace

// Returns one string literal that lives as long as the program. The defaults quoted in it are
// plain text: a change to the frame time, window size or screenshot frames in Options.h has to be
// made here too.
const char* Usage() {
    return "usage: shadowshot [options]\n"
           "  --headless           no window, no GPU, no sound device; fixed frame time\n"
           "  --frames N           run N frames, then exit\n"
           "  --frame-time S       frame time of headless runs in seconds (default 1/60)\n"
           "  --data-dir DIR       folder of the settings store (else $SHADOWSHOT_DATA_DIR,\n"
           "                       else $XDG_DATA_HOME/shadowshot or ~/.local/share/shadowshot)\n"
           "  --seed S             seed of the random generator\n"
           "  --window WxH         window size in points (default 540x960)\n"
           "  --fullscreen         fill the screen\n"
           "  --screenshot FILE    write the last frame to FILE (PNG) and exit; renders\n"
           "                       --frames N frames first (default 30)\n"
           "  --play-level N       build level N instead of the player's level; nothing of\n"
           "                       the run is saved to the player record\n"
           "  --levels FILE        the level file (default: the shipped data/levels.json)\n"
           "  --dump-scene FILE    after the last frame, write the object tree as JSON\n"
           "  --autoplay N         the built-in player plays N matches, one result line each,\n"
           "                       then a summary; exits when they are done\n"
           "  --record FILE        write every frame's time step and input event to FILE,\n"
           "                       and at the end how the run came out\n"
           "  --replay FILE        run the frames of an input record instead of live input;\n"
           "                       exits 1, saying where, if it does not end as recorded\n"
           "  --controller joystick|path|tap|touch  choose the control scheme; the choice\n"
           "                       is stored for later runs (default: the joystick)\n"
           "  --ads fill|nofill|offline  how the local ad service answers (default fill)\n"
           "  --count-fragments    draw every fragment as one count, additively, and print\n"
           "                       the fragments drawn per pixel at the end (windowed only)\n"
           "  --demo               show the drawing demonstration instead of the game\n"
           "  --territory          show the territory claim demonstration instead of the game\n"
           "  --help               this text\n";
}

// Walks the arguments once, then checks the combinations. An option given twice keeps its last
// value, and the first bad argument ends the parse.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options options;
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Takes the next argument as the option's value and moves the loop past it. The value is
        // taken whatever it looks like, so "--frames -5" reaches the range check instead of being
        // read as an option.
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
            // Parsing goes on after --help, so a bad argument behind it is still reported as an
            // error.
            options.help = true;
        } else if (arg == "--demo") {
            options.demo = true;
        } else if (arg == "--territory") {
            options.territory = true;
        } else if (arg == "--play-level") {
            if (!value(v)) return std::nullopt;
            int level = 0;
            // Refusing negative numbers keeps -1 free, which LoadFirstScene uses for no chosen
            // level.
            if (!ParseNumber(v, level) || level < 0) {
                error = "--play-level needs a level number (0 or more), not '" + std::string(v) + "'";
                return std::nullopt;
            }
            options.playLevel = level;
        } else if (arg == "--autoplay") {
            if (!value(v)) return std::nullopt;
            int matches = 0;
            // At least one match is required, so the play session never starts with nothing to
            // play.
            if (!ParseNumber(v, matches) || matches < 1) {
                error = "--autoplay needs a number of matches (1 or more), not '" + std::string(v) + "'";
                return std::nullopt;
            }
            options.autoplay = matches;
        } else if (arg == "--record" || arg == "--replay") {
            if (!value(v)) return std::nullopt;
            if (v.empty()) {
                error = std::string(arg) + " needs a file name";
                return std::nullopt;
            }
            (arg == "--record" ? options.record : options.replay) = std::string(v);
        } else if (arg == "--dump-scene") {
            if (!value(v)) return std::nullopt;
            options.dumpScene = std::string(v);
        } else if (arg == "--ads") {
            if (!value(v)) return std::nullopt;
            if (v == "fill")
                options.ads = Options::Ads::fill;
            else if (v == "nofill")
                options.ads = Options::Ads::nofill;
            else if (v == "offline")
                options.ads = Options::Ads::offline;
            else {
                error = "--ads needs fill, nofill or offline, not '" + std::string(v) + "'";
                return std::nullopt;
            }
        } else if (arg == "--controller") {
            if (!value(v)) return std::nullopt;
            // Checked here because LoadFirstScene parses the same text again and uses the result
            // without a test.
            if (!game::ParseControlScheme(v)) {
                error = "--controller needs joystick, path, tap or touch, not '" + std::string(v) + "'";
                return std::nullopt;
            }
            options.controller = std::string(v);
        } else if (arg == "--levels") {
            if (!value(v)) return std::nullopt;
            options.levels = std::string(v);
        } else if (arg == "--frames") {
            if (!value(v)) return std::nullopt;
            // Negative counts are refused so that the default of -1 keeps meaning that no count
            // was given; 0 is allowed and runs no frames when headless.
            if (!ParseNumber(v, options.frames) || options.frames < 0) {
                error = "--frames needs a whole number of frames, not '" + std::string(v) + "'";
                return std::nullopt;
            }
        } else if (arg == "--frame-time") {
            if (!value(v)) return std::nullopt;
            // Written as a negated range because a text such as "nan" parses as a number and fails
            // every comparison, so this form refuses it. 0 is refused and 1 accepted.
            if (!ParseNumber(v, options.frameTime) || !(options.frameTime > 0.f && options.frameTime <= 1.f)) {
                error = "--frame-time needs seconds between 0 and 1, not '" + std::string(v) + "'";
                return std::nullopt;
            }
        } else if (arg == "--data-dir") {
            if (!value(v)) return std::nullopt;
            // An empty folder would silently fall back to the player's real one.
            if (v.empty()) {
                error = "--data-dir needs a folder, not an empty text";
                return std::nullopt;
            }
            options.dataDir = std::string(v);
        } else if (arg == "--seed") {
            if (!value(v)) return std::nullopt;
            uint64_t seed = 0;
            // The type is unsigned, so a minus sign does not parse; values up to 2^64 - 1 are
            // accepted.
            if (!ParseNumber(v, seed)) {
                error = "--seed needs a non-negative whole number, not '" + std::string(v) + "'";
                return std::nullopt;
            }
            options.seed = seed;
        } else if (arg == "--window") {
            if (!value(v)) return std::nullopt;
            if (!ParseSize(v, options.window)) {
                error = "--window needs a size like 540x960, not '" + std::string(v) + "'";
                return std::nullopt;
            }
        } else if (arg == "--count-fragments") {
            options.countFragments = true;
        } else if (arg == "--fullscreen") {
            options.fullscreen = true;
        } else if (arg == "--screenshot") {
            if (!value(v)) return std::nullopt;
            if (v.empty()) {
                error = "--screenshot needs a file name";
                return std::nullopt;
            }
            options.screenshot = std::string(v);
        } else {
            // Anything without a leading option name ends here too, since there are no positional
            // arguments.
            error = "unknown option '" + std::string(arg) + "'";
            return std::nullopt;
        }
    }
    if (options.countFragments && options.headless) {
        error = "--count-fragments counts what the window draws and cannot be combined with --headless";
        return std::nullopt;
    }
    if (options.screenshot && options.headless) {
        error = "--screenshot draws in a window and cannot be combined with --headless";
        return std::nullopt;
    }
    if (options.record && options.replay) {
        error = "--record and --replay cannot be combined";
        return std::nullopt;
    }
    // Any one of the three play options clashes with either demonstration, since those scenes are
    // loaded in place of the game.
    if ((options.autoplay || options.record || options.replay) && (options.demo || options.territory)) {
        error = "--autoplay, --record and --replay play the game and cannot be combined with --demo or --territory";
        return std::nullopt;
    }
    if (options.demo && options.territory) {
        error = "--demo and --territory cannot be combined";
        return std::nullopt;
    }
    // Fills in the default only when no count was given. An explicit --frames 0 stays 0 and is
    // refused below, because there would be no last frame to write.
    if (options.screenshot && options.frames < 0) options.frames = kDefaultScreenshotFrames;
    if (options.screenshot && options.frames == 0) {
        error = "--screenshot needs at least one frame";
        return std::nullopt;
    }
    return options;
}

}  // namespace app
