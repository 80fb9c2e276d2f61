/*
 * Parses, formats and calculates with calendar readings, and supplies the current time from the
 * system or from a virtual clock. Arithmetic turns a reading into seconds as if it were UTC and
 * back again, which also normalises it. The conversions to and from Unix time use the device's
 * time zone instead, so the two kinds of seconds must not be mixed.
 */
#include "platform/clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <utility>

namespace spinwright::platform {
namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;
// A day inside the years 1 to 9999 at either end, so that every time zone stays within them.
constexpr double kEarliest = -62'135'510'400;
constexpr double kLatest = 253'402'214'399;

std::atomic<bool> is_virtual = false;
std::atomic<double> virtual_now = 0;

// The C struct counts months from 0 and years from 1900. The -1 leaves it to mktime to find out
// whether daylight saving applies.
std::tm ToTm(const DateTime& time) {
    return {.tm_sec = time.second,
            .tm_min = time.minute,
            .tm_hour = time.hour,
            .tm_mday = time.day,
            .tm_mon = time.month - 1,
            .tm_year = time.year - 1900,
            .tm_isdst = -1};
}

DateTime FromTm(const std::tm& time) {
    return {time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec};
}

// UTC has no daylight saving, so it serves for plain calendar arithmetic.
std::time_t AsUtc(const DateTime& time) {
    std::tm fields = ToTm(time);
    return timegm(&fields);
}

// Takes one to four digits off the front of the text.
bool TakeNumber(std::string_view& text, int& number) {
    // When the text is all digits the search returns npos, which min turns into the length. The
    // limit of four digits also keeps the number from overflowing.
    const std::size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
    if (digits < 1 || digits > 4) return false;
    std::from_chars(text.data(), text.data() + digits, number);
    text.remove_prefix(digits);
    return true;
}

bool TakeNumberAfter(std::string_view separators, std::string_view& text, int& number) {
    if (text.empty() || separators.find(text.front()) == std::string_view::npos) return false;
    text.remove_prefix(1);
    return TakeNumber(text, number);
}

}  // namespace

// Each step takes its part off the front of the text, so anything left at the end is an error. A
// time needs all three parts: "2020/9/13 20:26" is refused. So is "2021/2/30", which normalises to
// 2 March.
std::optional<DateTime> DateTime::Parse(std::string_view text) {
    DateTime time;
    if (!TakeNumber(text, time.year) || !TakeNumberAfter("/-", text, time.month) ||
        !TakeNumberAfter("/-", text, time.day)) {
        return std::nullopt;
    }
    if (!text.empty() &&
        (!TakeNumberAfter(" ", text, time.hour) || !TakeNumberAfter(":", text, time.minute) ||
         !TakeNumberAfter(":", text, time.second))) {
        return std::nullopt;
    }
    // Arithmetic carries a 30th of February or a 25th hour over, and so shows it up.
    if (!text.empty() || time.year < 1 || time.AddSeconds(0) != time) return std::nullopt;
    return time;
}

std::string DateTime::Format(std::string_view pattern) const {
    const std::pair<std::string_view, int> fields[] = {{"yyyy", year}, {"MM", month},  {"dd", day},
                                                       {"HH", hour},   {"mm", minute}, {"ss", second}};
    std::string text(pattern);
    for (const auto& [mark, value] : fields) {
        // The search can go on from the same place because the digits put in contain no mark. They
        // are padded to the mark's length: month 9 gives "09".
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
            text.replace(at, mark.size(), fmt::format("{:0{}}", value, mark.size()));
        }
    }
    return text;
}

DateTime DateTime::AddSeconds(std::int64_t seconds) const {
    const std::time_t moment = AsUtc(*this) + seconds;
    std::tm fields{};
    gmtime_r(&moment, &fields);
    return FromTm(fields);
}

DateTime DateTime::AddDays(int days) const {
    return AddSeconds(days * kSecondsPerDay);
}

std::int64_t DateTime::SecondsSince(const DateTime& earlier) const {
    return AsUtc(*this) - AsUtc(earlier);
}

double Clock::Now() {
    if (is_virtual) return virtual_now;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Clock::UseVirtual(double start_unix_seconds) {
    // The time is set before the switch, so a thread that sees the virtual clock on cannot read
    // the time from before this call.
    virtual_now = start_unix_seconds;
    is_virtual = true;
}

void Clock::Advance(double seconds) {
    virtual_now += seconds;
}

void Clock::UseSystem() {
    is_virtual = false;
}

DateTime Clock::ToLocal(double unix_seconds) {
    const auto moment =
        static_cast<std::time_t>(std::floor(std::fmin(std::fmax(unix_seconds, kEarliest), kLatest)));
    // Unlike mktime, localtime_r need not notice that the time zone has changed.
    tzset();
    std::tm fields{};
    localtime_r(&moment, &fields);
    return FromTm(fields);
}

std::int64_t Clock::ToUnix(const DateTime& local) {
    std::tm fields = ToTm(local);
    return std::mktime(&fields);
}

DateTime Clock::LocalNow() {
    return ToLocal(Now());
}

}  // namespace spinwright::platform
