#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace spinwright::platform {

// A reading of a calendar and a wall clock, to the second. It belongs to no time zone: its arithmetic
// counts every day as 24 hours.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    // Reads "2020/9/13 20:26:40". Dashes may stand for the slashes, and the time may be left out.
    static std::optional<DateTime> Parse(std::string_view text);
    // Replaces yyyy, MM, dd, HH, mm and ss in the pattern, and keeps everything else.
    std::string Format(std::string_view pattern) const;

    // The midnight at which this day began.
    DateTime Date() const { return {year, month, day}; }
    DateTime AddSeconds(std::int64_t seconds) const;
    DateTime AddDays(int days) const;
    std::int64_t SecondsSince(const DateTime& earlier) const;

    auto operator<=>(const DateTime&) const = default;
};

// The one wall clock. Any thread may use it.
namespace Clock {

// Seconds since 1970-01-01 00:00:00 UTC.
double Now();

// Stops following the system's clock: from here on only Advance moves the time.
void UseVirtual(double start_unix_seconds);
// Moves the virtual clock on. The system's clock cannot be moved.
void Advance(double seconds);
void UseSystem();

// Conversions in the device's time zone. Times beyond the years 1 to 9999 are held at those ends.
DateTime ToLocal(double unix_seconds);
std::int64_t ToUnix(const DateTime& local);
DateTime LocalNow();

}  // namespace Clock
}  // namespace spinwright::platform
