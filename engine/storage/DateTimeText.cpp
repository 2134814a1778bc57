/*
 * Converts between system clock instants and fixed-form date texts, in local or universal time.
 * Formatting floors the instant to whole seconds, splits it into calendar fields and prints them.
 * Parsing runs the other way: ParseReading turns the text into checked fields, mktime or timegm
 * turns those into seconds, and FromSeconds makes a clock instant of them if the clock can hold
 * it.
 */
#include "engine/storage/DateTimeText.h"

#include <fmt/format.h>

#include <ctime>

namespace engine {
namespace {

using Clock = std::chrono::system_clock;

// Reads `minDigits`..`maxDigits` decimal digits at `pos`.
std::optional<int> ReadNumber(std::string_view text, std::size_t& pos, std::size_t minDigits, std::size_t maxDigits) {
    std::size_t start = pos;
    int value = 0;
    // Stopping at maxDigits also bounds the value: callers ask for at most four digits, so the int
    // cannot overflow.
    while (pos < text.size() && pos - start < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    if (pos - start < minDigits) return std::nullopt;
    return value;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must already be known to lie in 1..12, as it indexes the table. February 1900 gets
    // 28 days, February 2000 gets 29.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::string Format(const std::tm& reading) {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", reading.tm_mon + 1, reading.tm_mday,
                       reading.tm_year + 1900, reading.tm_hour, reading.tm_min, reading.tm_sec);
}

// The clock reading written in `text`, its fields checked; tm_isdst is -1.
std::optional<std::tm> ParseReading(std::string_view text) {
    std::size_t pos = 0;
    auto month = ReadNumber(text, pos, 1, 2);
    if (!month || !Expect(text, pos, '/')) return std::nullopt;
    auto day = ReadNumber(text, pos, 1, 2);
    if (!day || !Expect(text, pos, '/')) return std::nullopt;
    auto year = ReadNumber(text, pos, 4, 4);
    if (!year || !Expect(text, pos, ' ')) return std::nullopt;
    auto hour = ReadNumber(text, pos, 1, 2);
    if (!hour || !Expect(text, pos, ':')) return std::nullopt;
    auto minute = ReadNumber(text, pos, 2, 2);
    if (!minute || !Expect(text, pos, ':')) return std::nullopt;
    auto second = ReadNumber(text, pos, 2, 2);
    if (!second || pos != text.size()) return std::nullopt;

    // The month is tested before DaysInMonth uses it, so month 13 never reaches the table.
    // Negative values cannot occur, since ReadNumber accepts no sign.
    if (*year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*year, *month) || *hour > 23 ||
        *minute > 59 || *second > 59) {
        return std::nullopt;
    }

    std::tm reading{};
    reading.tm_year = *year - 1900;
    reading.tm_mon = *month - 1;
    reading.tm_mday = *day;
    reading.tm_hour = *hour;
    reading.tm_min = *minute;
    reading.tm_sec = *second;
    // Minus one lets mktime work out whether daylight saving applies; the zero left by the
    // initializer would claim standard time.
    reading.tm_isdst = -1;
    return reading;
}

std::optional<Clock::time_point> FromSeconds(std::time_t instant) {
    using std::chrono::seconds;
    constexpr auto kMax = std::chrono::duration_cast<seconds>(Clock::time_point::max().time_since_epoch()).count();
    constexpr auto kMin = std::chrono::duration_cast<seconds>(Clock::time_point::min().time_since_epoch()).count();
    // Checked before the conversion, because scaling seconds to the clock's finer ticks could
    // overflow; with 64-bit nanoseconds, year 9999 is refused here.
    if (instant >= kMax || instant <= kMin) return std::nullopt;
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(seconds(instant)));
}

}  // namespace

std::string FormatDateTime(Clock::time_point when) {
    // Floor, not truncation: half a second before the epoch becomes second -1, where truncation
    // would give 0, a later time.
    std::time_t seconds = std::chrono::floor<std::chrono::seconds>(when).time_since_epoch().count();
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return {};
    return Format(local);
}

std::string FormatUniversalDateTime(Clock::time_point when) {
    std::time_t seconds = std::chrono::floor<std::chrono::seconds>(when).time_since_epoch().count();
    std::tm utc{};
    if (!gmtime_r(&seconds, &utc)) return {};
    return Format(utc);
}

std::optional<Clock::time_point> ParseUniversalDateTime(std::string_view text) {
    std::optional<std::tm> reading = ParseReading(text);
    if (!reading) return std::nullopt;
    return FromSeconds(timegm(&*reading));
}

std::optional<Clock::time_point> ParseDateTime(std::string_view text) {
    std::optional<std::tm> reading = ParseReading(text);
    if (!reading) return std::nullopt;
    std::tm local = *reading;
    // mktime may rewrite its argument, so the fields as asked for are kept apart for the
    // comparison below.
    std::tm requested = local;
    std::time_t instant = std::mktime(&local);
    if (instant == static_cast<std::time_t>(-1)) {
        // -1 is also one second before the epoch: tell it from a failure.
        std::tm check{};
        // With the zone set to UTC, "12/31/1969 23:59:59" gives -1 and converts back to the same
        // fields, so it is accepted.
        if (!localtime_r(&instant, &check) || check.tm_year != requested.tm_year || check.tm_mon != requested.tm_mon ||
            check.tm_mday != requested.tm_mday || check.tm_hour != requested.tm_hour ||
            check.tm_min != requested.tm_min || check.tm_sec != requested.tm_sec) {
            return std::nullopt;
        }
    }
    return FromSeconds(instant);
}

std::string NowText() { return FormatDateTime(Clock::now()); }

}  // namespace engine
