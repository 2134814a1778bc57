/*
 * Checks the text form of an instant, month/day/year and a 24-hour time in the local zone, in both
 * directions. Since the result depends on the process's time zone, each check first sets one
 * through a scoped object that puts the old zone back. Formatting is compared with fixed texts,
 * parsing with the instants that were formatted, and a list of near misses shows how strict the
 * parser is.
 */
#include "engine/storage/DateTimeText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

using Clock = std::chrono::system_clock;
using std::chrono::seconds;

// Sets the process's time zone for the life of the object. POSIX zone texts
// need no zone database.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        // The old value is copied before setenv runs, since that call may invalidate the pointer
        // getenv returned. tzset then makes the C library take up the new zone.
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    // A copy would restore the old zone a second time, at a moment when another zone may be in
    // force.
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::optional<std::string> old_;
};

Clock::time_point At(long long unixSeconds) { return Clock::time_point(seconds(unixSeconds)); }

// POSIX offsets count westward, so IST-5:30 lies 5 hours 30 minutes ahead of UTC. The middle zone
// has daylight time from the second Sunday of March to the first Sunday of November.
constexpr const char* kZones[] = {"UTC0", "EST5EDT,M3.2.0,M11.1.0", "IST-5:30"};

TEST(DateTimeTextTest, WritesMonthDayYearAndTheLocal24HourTime) {
    struct Case {
        const char* zone;
        Clock::time_point when;
        const char* text;
    };
    // Fractions of a second are rounded down, not towards zero: half a second before the epoch
    // reads 23:59:59 of the day before. March 7, 2021 comes a week before daylight time starts, so
    // the New York style zone is five hours behind, and in July four.
    const Case cases[] = {
        {"UTC0", At(1615125909), "03/07/2021 14:05:09"},
        {"UTC0", At(1615125909) + std::chrono::milliseconds(999), "03/07/2021 14:05:09"},
        {"UTC0", At(0) - std::chrono::milliseconds(500), "12/31/1969 23:59:59"},
        {"IST-5:30", At(1615125909), "03/07/2021 19:35:09"},
        {"EST5EDT,M3.2.0,M11.1.0", At(1615125909), "03/07/2021 09:05:09"},
        {"EST5EDT,M3.2.0,M11.1.0", At(1625140800), "07/01/2021 08:00:00"},  // daylight time
    };
    for (const Case& c : cases) {
        TimeZone zone(c.zone);
        EXPECT_EQ(engine::FormatDateTime(c.when), c.text) << c.zone;
    }
}

TEST(DateTimeTextTest, ParsingGivesBackTheFormattedInstant) {
    // The text holds no fractions, so only whole seconds can come back equal; that is why the
    // present time is floored.
    const Clock::time_point instants[] = {
        At(0), At(-1), At(951825600) /* 02/29/2000 */, At(1625140800), At(-631152000) /* 1950 */,
        At(4102444799) /* 12/31/2099 */, std::chrono::floor<seconds>(Clock::now()),
    };
    for (const char* name : kZones) {
        TimeZone zone(name);
        for (Clock::time_point when : instants) {
            std::string text = engine::FormatDateTime(when);
            EXPECT_EQ(engine::ParseDateTime(text), when) << name << " " << text;
        }
        std::string now = engine::NowText();
        auto parsed = engine::ParseDateTime(now);
        ASSERT_TRUE(parsed) << now;
        // The five seconds allow for the fraction lost in the text and for the time that passes
        // between the two clock readings.
        EXPECT_LE(std::chrono::abs(*parsed - Clock::now()), seconds(5));
    }
    TimeZone utc("UTC0");
    // Month, day and hour may have a single digit. Minutes may not, as "14:5:09" in the refused
    // list shows.
    EXPECT_EQ(engine::ParseDateTime("3/7/2021 9:05:09"), engine::ParseDateTime("03/07/2021 09:05:09"));
    EXPECT_EQ(engine::ParseDateTime("02/29/2024 23:59:59"), At(1709251199));
}

TEST(DateTimeTextTest, TextThatIsNotADateReadsAsNothing) {
    const char* cases[] = {
        "",
        "not a date",
        "2021-03-07 14:05:09",
        "07.03.2021 14:05:09",
        "03/07/2021",
        "03/07/2021 14:05",
        "03/07/2021 14:05:09 ",
        " 03/07/2021 14:05:09",
        "03/07/2021 14:05:09 PM",
        "03/07/21 14:05:09",
        "003/07/2021 14:05:09",
        "03/07/2021 14:5:09",
        "+3/07/2021 14:05:09",
        "00/07/2021 14:05:09",
        "13/07/2021 14:05:09",
        "03/00/2021 14:05:09",
        "04/31/2021 14:05:09",
        "02/29/2021 14:05:09",
        "02/30/2024 14:05:09",
        "03/07/0000 14:05:09",
        "03/07/2021 24:00:00",
        "03/07/2021 14:60:09",
        "03/07/2021 14:05:60",
        "03/07/9999 14:05:09",  // beyond what the clock can hold
    };
    // UTC has no daylight change, so no text here can be refused for naming an hour that a zone
    // skips.
    TimeZone utc("UTC0");
    for (const char* text : cases) EXPECT_EQ(engine::ParseDateTime(text), std::nullopt) << '"' << text << '"';
}

}  // namespace
