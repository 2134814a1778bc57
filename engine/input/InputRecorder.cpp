/*
 * Buffers each event that Input's hook reports as a text line, then writes the buffer together
 * with the frame line when the next frame begins. Result and End add lines for the frame begun
 * last, and after End the recorder writes nothing more. A failed write throws out of whichever
 * call was writing.
 */
#include "engine/input/InputRecorder.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/input/Input.h"

namespace engine {
namespace {

std::string EncodeText(const std::string& text) {
    std::string out;
    // The unsigned type matters: as negative signed chars, UTF-8 bytes from 0x80 up would pass the
    // < 0x21 test and be escaped. A space becomes %20 and '%' becomes %25.
    for (unsigned char c : text) {
        if (c == '%' || c < 0x21)
            out += fmt::format("%{:02X}", c);
        else
            out += static_cast<char>(c);
    }
    return out;
}

}  // namespace

InputRecorder::InputRecorder(const std::filesystem::path& file) : path_(file) {
    file_ = std::fopen(file.c_str(), "w");
    if (!file_) throw std::runtime_error("cannot write the input record " + file.string());
    Write("shadowshot-input 2\n");
    Input::SetEventHook([this](const InputEvent& event) {
        // frame_ is the frame begun last, so an event queued while it is 4 is tagged 5. Returning
        // true lets the event through.
        if (!ended_) pending_ += fmt::format("{} {}\n", frame_ + 1, Format(event));
        return true;
    });
}

InputRecorder::~InputRecorder() {
    // The hook captures this, so it must not outlive the object.
    Input::SetEventHook({});
    std::fclose(file_);
}

void InputRecorder::BeginFrame(float deltaTime) {
    if (ended_) return;
    ++frame_;
    Write(pending_ + fmt::format("{} frame {:.9g}\n", frame_, deltaTime));
    pending_.clear();
}

void InputRecorder::Result(const std::string& text) {
    if (!ended_) Write(fmt::format("{} result {}\n", frame_, text));
}

void InputRecorder::End(const std::string& digest) {
    if (ended_) return;
    Write(fmt::format("{} end {}\n", frame_, digest));
    ended_ = true;
}

std::string InputRecorder::Format(const InputEvent& event) {
    const char* word = kInputEventWords[static_cast<int>(event.kind)];
    switch (event.kind) {
        case InputEvent::Kind::PointerDown:
        case InputEvent::Kind::PointerMove:
        case InputEvent::Kind::PointerUp:
            return fmt::format("{} {} {:.9g} {:.9g}", word, event.id, event.position.x, event.position.y);
        case InputEvent::Kind::MouseButton:
        case InputEvent::Kind::Key:
            return fmt::format("{} {} {}", word, event.id, event.down ? 1 : 0);
        case InputEvent::Kind::Text:
            return fmt::format("{} {}", word, EncodeText(event.text));
        case InputEvent::Kind::FocusLost:
            break;
    }
    return word;
}

void InputRecorder::Write(const std::string& line) {
    // Flushed at once so that the record of a run that crashes holds every frame that ran.
    if (std::fputs(line.c_str(), file_) < 0 || std::fflush(file_) != 0)
        throw std::runtime_error("cannot write the input record " + path_.string());
}

}  // namespace engine
