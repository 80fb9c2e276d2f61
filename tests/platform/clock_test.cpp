/*
 * Checks the clock and its calendar type: virtual time, time zones with and without daylight
 * saving, and the parsing of dates. ScopedEnvironment sets TZ for one test, and the first test
 * goes back to the system clock itself, since virtual time is set through static methods and would
 * reach the tests after it.
 */
#include "platform/clock.h"

#include <gmock/gmock.h>

#include "platform/scoped_environment.h"

namespace spinwright::platform {
namespace {

constexpr std::string_view kStored = "yyyy/MM/dd HH:mm:ss";

TEST(Clock, ShowsVirtualTimeInTheDevicesZone) {
    // POSIX counts zones westward, so CST-8 lies eight hours ahead of UTC: 12:26:40 UTC is shown
    // as 20:26:40.
    const ScopedEnvironment zone("TZ", "CST-8");
    Clock::UseVirtual(1'600'000'000);
    EXPECT_EQ(Clock::LocalNow().Format(kStored), "2020/09/13 20:26:40");
    // Adds 3:33:19.9, which ends at 23:59:59.9; the fraction is cut off, as rounding would show
    // the next day.
    Clock::Advance(12'799.9);
    EXPECT_EQ(Clock::LocalNow().Format("MM/dd HH:mm:ss _yyyyMM"), "09/13 23:59:59 _202009");
    Clock::UseSystem();
    EXPECT_GT(Clock::Now(), 1'700'000'000);

    // Times far outside the calendar stop at its first and last year instead of overflowing.
    EXPECT_EQ(Clock::ToLocal(1e300).year, 9999);
    EXPECT_EQ(Clock::ToLocal(-1e300).year, 1);
}

TEST(Clock, FollowsDaylightSavingWhileCalendarDaysStayWhole) {
    const ScopedEnvironment zone("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    const DateTime before{2021, 3, 27, 12};
    const DateTime after = before.AddDays(1);
    EXPECT_EQ(after.SecondsSince(before), 24 * 3600);
    // Clocks go forward on 28 March 2021, so noon to noon is 24 hours by the calendar but 23 hours
    // of real time.
    EXPECT_EQ(Clock::ToUnix(after) - Clock::ToUnix(before), 23 * 3600);
    EXPECT_EQ(Clock::ToLocal(static_cast<double>(Clock::ToUnix(after))), after);
    EXPECT_EQ(after.Date().AddDays(279), (DateTime{2022, 1, 1}));
}

TEST(DateTime, ParsesOnlyRealDates) {
    EXPECT_EQ(DateTime::Parse("2020/02/29 23:59:59"), (DateTime{2020, 2, 29, 23, 59, 59}));
    EXPECT_EQ(DateTime::Parse("2020/1/1 0:00:05"), (DateTime{2020, 1, 1, 0, 0, 5}));
    EXPECT_EQ(DateTime::Parse("2020-09-13"), (DateTime{2020, 9, 13}));
    // Covers missing parts, days and months that don't exist, year 0, hour 24, trailing text,
    // overflow and a minus sign.
    for (const char* text : {"", "2020/09", "2021/02/29", "2020/13/01", "0/1/1", "2020/09/13 24:00:00",
                             "2020/09/13 20:26", "2020/09/13 20:26:40x", "99999999999/1/1", "2020/-1/1"}) {
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace spinwright::platform
