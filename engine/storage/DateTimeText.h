#pragma once
// Dates and times as records store them: the general date-and-time form of
// the invariant culture, "MM/dd/yyyy HH:mm:ss" (24-hour clock), in the
// device's local time zone, to whole seconds. The same form is used on every
// device so that records read the same everywhere.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// `when` in local time, e.g. "03/07/2021 14:05:09". Fractions of a second are
// dropped (rounded towards the past).
std::string FormatDateTime(std::chrono::system_clock::time_point when);

// The instant that FormatDateTime would have written as `text`. Month, day and
// hour may have one digit ("3/7/2021 9:05:09"); minutes and seconds have two,
// the year four. Returns nullopt for any other text, for fields out of range
// (month 13, 02/30, hour 24, minute 60, second 60) and for dates the clock
// cannot hold. A local time that occurs twice (when clocks go back) reads as
// the system's choice of the two; one skipped by clocks going forward is
// moved past the gap.
std::optional<std::chrono::system_clock::time_point> ParseDateTime(std::string_view text);

// The same form for a universal (UTC) clock reading, for records that keep
// universal times; parsed with the same rules as ParseDateTime.
std::string FormatUniversalDateTime(std::chrono::system_clock::time_point when);
std::optional<std::chrono::system_clock::time_point> ParseUniversalDateTime(std::string_view text);

// The current time, formatted.
std::string NowText();

}  // namespace engine
