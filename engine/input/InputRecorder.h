#pragma once
// Writes a run's input to a text file so that the run can be replayed
// (InputReplayer): every frame's time step and every event queued to Input,
// each tagged with the frame that first sees it.
//
// The file, one record a line, fields separated by single spaces:
//   shadowshot-input 2                 first line: the format and its version
//   <frame> frame <dt>                 frame <frame> ran with time step <dt> s
//   <frame> down|move|up <id> <x> <y>  pointer event, screen pixels from bottom-left
//   <frame> button <b> 0|1             mouse button 1 or 2 released / pressed
//   <frame> key <k> 0|1                engine::Key by number, released / pressed
//   <frame> text <utf8>                typed text, %XX for '%', space and bytes < 0x21
//   <frame> focus-lost
//   <frame> result <text>              what the run reported during frame <frame>
//   <frame> end <digest>               the last line: the run stopped after
//                                      <frame> frames, leaving <digest>
// Frames count from 1. The events of a frame come before its frame line,
// in the order they were queued; a frame's results come after it. Numbers
// are written so that they read back to the same float. Lines starting with
// '#' are comments. Version 1 had no result and end lines.
//
// Events are written with the frame that sees them, so the events queued
// after the last frame (a run stopped with the built-in player mid-drag)
// never reach the file: the record always ends on whole frames.
//
// One recorder or replayer at a time: it owns Input's event hook from
// construction to destruction. Main thread only.
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/input/InputEvent.h"

namespace engine {

class InputRecorder {
public:
    // Creates (or truncates) the file. Throws std::runtime_error naming the
    // file when it cannot be opened.
    explicit InputRecorder(const std::filesystem::path& file);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // Called right before each frame runs, with that frame's time step;
    // events queued after this call belong to the next frame.
    void BeginFrame(float deltaTime);
    int frames() const { return frame_; }
    // A line of the run's outcome, reported during the current frame.
    void Result(const std::string& text);
    // Closes the record: the run has stopped after frames() frames and ends
    // in `digest` (one word). Nothing is written after it.
    void End(const std::string& digest);

    // One event as a record line without its frame number and newline.
    static std::string Format(const InputEvent& event);

private:
    void Write(const std::string& line);
    std::FILE* file_ = nullptr;
    std::filesystem::path path_;
    int frame_ = 0;
    std::string pending_;  // event lines of the frame to come
    bool ended_ = false;
};

}  // namespace engine
