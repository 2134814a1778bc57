#pragma once
// Diagnostics at three levels, written to stderr. Messages are passed as
// finished text; callers format with fmt. Thread-safe.
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    // An error with the failure that caused it; the failure's text is appended.
    static void Exception(std::string_view message, const std::exception_ptr& failure);
    static void Write(LogLevel level, std::string_view message);

    // Messages below this level are not written to stderr (captures see all).
    static void SetStderrLevel(LogLevel level);
};

// Collects every message written while it is alive, for tests. Captures nest;
// each sees all messages written during its lifetime.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    // Number of messages at `level` that contain `text`.
    int Count(LogLevel level, std::string_view text) const;
    bool Contains(std::string_view text) const;
    void Clear();

private:
    friend class Log;
    void Add(LogLevel level, std::string_view message);
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
};

}  // namespace engine
