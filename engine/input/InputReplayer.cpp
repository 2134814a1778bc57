/*
 * Loads and checks a whole input record up front, then feeds it to Input frame by frame. The
 * constructor passes the file's text to Parse, which splits each line into fields, gathers event
 * lines and attaches them to the frame line that follows. Only after that succeeds does it take
 * over Input's event hook. BeginFrame then injects one frame's events, raising injecting_
 * meanwhile so that the hook lets them pass.
 */
#include "engine/core/FileText.h"
#include "engine/input/InputReplayer.h"

#include <charconv>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/input/Input.h"

namespace engine {
namespace {

// The fields are views into line and live only as long as its text. Two spaces in a row or a
// trailing space yield an empty field, which makes the field counts checked later fail instead of
// being skipped over.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (start <= line.size()) {
        const size_t space = line.find(' ', start);
        const size_t end = space == std::string_view::npos ? line.size() : space;
        fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

template <class T>
bool Number(std::string_view text, T& out) {
    // The whole field has to be used up: "12" passes, while "12a", "+12" and a value out of range
    // for T fail.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// Reverses the recorder's escaping: "a%20b" becomes "a b". A '%' without two hex digits after it
// fails, and so does text that decodes to nothing.
bool DecodeText(std::string_view text, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        unsigned value = 0;
        if (i + 2 >= text.size()) return false;
        auto [end, ec] = std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
        if (ec != std::errc() || end != text.data() + i + 3) return false;
        out += static_cast<char>(value);
        i += 2;
    }
    return !out.empty();
}

// Parses the fields after the frame number into an event; empty on failure.
std::string ParseEvent(const std::vector<std::string_view>& f, InputEvent& event) {
    using Kind = InputEvent::Kind;
    // The position of the word in kInputEventWords is the event's kind, so the table must keep the
    // order of the enum. Parse has already made sure that f[1] exists.
    int kind = 0;
    while (kind < static_cast<int>(std::size(kInputEventWords)) && f[1] != kInputEventWords[kind]) ++kind;
    if (kind == static_cast<int>(std::size(kInputEventWords))) return fmt::format("unknown record '{}'", f[1]);
    event.kind = static_cast<Kind>(kind);
    // The sizes tested below count the frame number and the word too: "7 down 0 12 34" has five
    // fields.
    switch (event.kind) {
        case Kind::PointerDown:
        case Kind::PointerMove:
        case Kind::PointerUp:
            if (f.size() != 5 || !Number(f[2], event.id) || event.id < 0 || !Number(f[3], event.position.x) ||
                !Number(f[4], event.position.y))
                return fmt::format("'{}' needs a pointer id and a position x y", f[1]);
            return {};
        case Kind::MouseButton:
        case Kind::Key: {
            // Keeping the id below the limit here is what lets Inject cast it to Key without a
            // check of its own.
            const int limit = event.kind == Kind::Key ? static_cast<int>(Key::Count) : Input::kMouseButtons;
            int down = 0;
            if (f.size() != 4 || !Number(f[2], event.id) || event.id < 0 || event.id >= limit || !Number(f[3], down) ||
                (down != 0 && down != 1))
                return fmt::format("'{}' needs a number below {} and 0 or 1", f[1], limit);
            event.down = down == 1;
            return {};
        }
        case Kind::Text:
            if (f.size() != 3 || !DecodeText(f[2], event.text)) return "'text' needs the typed text, %XX-encoded";
            return {};
        case Kind::FocusLost:
            if (f.size() != 2) return "'focus-lost' takes nothing after it";
            return {};
    }
    return {};
}

void Inject(const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::PointerDown: Input::InjectPointerDown(e.id, e.position); break;
        case InputEvent::Kind::PointerMove: Input::InjectPointerMove(e.id, e.position); break;
        case InputEvent::Kind::PointerUp: Input::InjectPointerUp(e.id, e.position); break;
        case InputEvent::Kind::MouseButton: Input::InjectMouseButton(e.id, e.down); break;
        case InputEvent::Kind::Key: Input::InjectKey(static_cast<Key>(e.id), e.down); break;
        case InputEvent::Kind::Text: Input::InjectText(e.text); break;
        case InputEvent::Kind::FocusLost: Input::InjectFocusLost(); break;
    }
}

}  // namespace

InputReplayer::InputReplayer(const std::filesystem::path& file) {
    std::string text, error;
    // Nothing is hooked yet when this or Parse throws, so a bad file leaves Input's event hook as
    // it was.
    if (!ReadFileText(file, kMaxFileBytes, text, error)) throw std::runtime_error("cannot read the input record: " + error);
    Record record = Parse(text, file.string());
    frames_ = std::move(record.frames);
    results_ = std::move(record.results);
    end_ = std::move(record.end);
    // A false result drops the event. injecting_ is true only inside BeginFrame's loop, so live
    // input arriving at other times is refused.
    Input::SetEventHook([this](const InputEvent&) { return injecting_; });
}

InputReplayer::Record InputReplayer::Parse(std::string_view text, const std::string& name) {
    Record record;
    std::vector<Frame>& frames = record.frames;
    // Counts every line, comments and blanks included, and is captured by reference so that fail
    // names the line being read.
    int number = 0;
    auto fail = [&](const std::string& what) {
        throw std::runtime_error(fmt::format("{}:{}: {}", name, number, what));
    };
    std::vector<InputEvent> pending;
    size_t start = 0;
    while (start < text.size()) {
        const size_t newline = text.find('\n', start);
        std::string_view line =
            text.substr(start, newline == std::string_view::npos ? std::string_view::npos : newline - start);
        // A last line without a newline is still read; the loop ends after it.
        start = newline == std::string_view::npos ? text.size() : newline + 1;
        ++number;
        // Accepts files whose lines end in CRLF.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (number == 1) {
            if (line != "shadowshot-input 1" && line != "shadowshot-input 2")
                fail("not an input record (the first line is not 'shadowshot-input 1' or 2)");
            continue;
        }
        // Tested before the check for an end line, so blank lines and comments may still follow
        // the end.
        if (line.empty() || line[0] == '#') continue;
        if (record.end) fail("a record line after the end line");
        const std::vector<std::string_view> f = Fields(line);
        int frame = 0;
        if (f.size() < 2 || !Number(f[0], frame)) fail("a record line starts with its frame number and a word");
        // Frames are stored in order from 1, so the count is also the number of the last complete
        // frame; 0 means that none has run.
        const int ran = static_cast<int>(frames.size());
        if (f[1] == "result" || f[1] == "end") {
            // Reported during the frame that has just run, before any event of the next.
            if (frame != ran) fail(fmt::format("'{}' of frame {} after frame {}", f[1], frame, ran));
            // Pending events belong to frame ran + 1, so a result or end line between them would
            // be out of order.
            if (!pending.empty()) fail(fmt::format("'{}' among the events of frame {}", f[1], ran + 1));
            if (f[1] == "end") {
                if (f.size() != 3 || f[2].empty()) fail("'end' needs the digest of the run's end");
                record.end = Outcome{frame, std::string(f[2]), number};
            } else {
                // Takes the rest of the line as it stands, since Fields would have split it at its
                // spaces. In "12 result hello world" the text starts at 2 + 6 + 2 = 10. A line
                // that stops at the word gives an empty text.
                const size_t textStart = f[0].size() + f[1].size() + 2;
                const std::string_view said = textStart < line.size() ? line.substr(textStart) : std::string_view();
                record.results.push_back(Outcome{frame, std::string(said), number});
            }
            continue;
        }
        // Event lines and frame lines alike must name the frame due next: after 3 complete frames
        // only 4 is accepted, so gaps and repeats both fail.
        if (frame != ran + 1) fail(fmt::format("frame {} where frame {} was due", frame, ran + 1));
        if (f[1] == "frame") {
            float dt = 0.f;
            // Written as a negated range so that NaN, for which both comparisons are false, is
            // rejected too.
            if (f.size() != 3 || !Number(f[2], dt) || !(dt >= 0.f && dt <= 10.f))
                fail("'frame' needs the time step in seconds (0 to 10)");
            frames.push_back(Frame{dt, std::move(pending)});
            // A moved-from vector has no guaranteed content, so it is emptied before it collects
            // the next frame's events.
            pending.clear();
            continue;
        }
        InputEvent event;
        if (const std::string error = ParseEvent(f, event); !error.empty()) fail(error);
        pending.push_back(std::move(event));
    }
    if (number == 0) fail("the record is empty");
    return record;
}

InputReplayer::~InputReplayer() { Input::SetEventHook({}); }

// Call this before the frame whose step it returns, so that the events are already queued when
// Input::BeginFrame makes them visible.
std::optional<float> InputReplayer::BeginFrame() {
    if (next_ >= static_cast<int>(frames_.size())) return std::nullopt;
    const Frame& frame = frames_[next_++];
    injecting_ = true;
    for (const InputEvent& e : frame.events) Inject(e);
    injecting_ = false;
    return frame.deltaTime;
}

}  // namespace engine
