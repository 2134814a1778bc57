/*
 * Sends each message to stderr, if its level is high enough, and to every registered LogCapture.
 * The Log functions all end in Write, which holds g_mutex for the whole delivery; captures
 * register and unregister under the same mutex. Each capture guards its entries with its own
 * mutex, so reading them does not hold up writers elsewhere.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

// Guards the two variables below. Where both locks are needed, g_mutex is taken first and a
// capture's mutex_ second; keep that order to avoid a deadlock.
std::mutex g_mutex;
std::vector<LogCapture*> g_captures;
LogLevel g_stderrLevel = LogLevel::Info;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

std::string Describe(const std::exception_ptr& failure) {
    // Rethrowing a null exception_ptr is undefined, so null is answered first.
    if (!failure) return "unknown failure";
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "non-standard exception";
    }
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

// "save failed" with a runtime_error("disk full") is logged as "save failed: disk full".
void Log::Exception(std::string_view message, const std::exception_ptr& failure) {
    std::string text(message);
    text += ": ";
    text += Describe(failure);
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(g_mutex);
    if (level >= g_stderrLevel) {
        // A string_view need not end in a null character, so the length is passed along.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
    }
    for (LogCapture* capture : g_captures) capture->Add(level, message);
}

void Log::SetStderrLevel(LogLevel level) {
    std::lock_guard lock(g_mutex);
    g_stderrLevel = level;
}

LogCapture::LogCapture() {
    std::lock_guard lock(g_mutex);
    g_captures.push_back(this);
}

LogCapture::~LogCapture() {
    // Waits for a Write in progress, so no message is delivered to a capture that is gone.
    std::lock_guard lock(g_mutex);
    std::erase(g_captures, this);
}

void LogCapture::Add(LogLevel level, std::string_view message) {
    std::lock_guard lock(mutex_);
    entries_.push_back({level, std::string(message)});
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

int LogCapture::Count(LogLevel level, std::string_view text) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        // An empty text is found in every message, so it counts all entries of the level.
        return e.level == level && e.message.find(text) != std::string::npos;
    }));
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.message.find(text) != std::string::npos; });
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace engine
