/*
 * Turns replies from the server, or the device's clock, into dates, day checks and countdowns.
 * Server time flows from GetWebClient as text through GetTimeBySpan into a DateTime, which the
 * formatting and comparing functions then use. A failed request yields the device's timestamp in
 * the same form, so later steps need no separate error path. No state is kept between calls, so
 * two calls in a row may see different times.
 */
#include "data/client/time_tool.h"

#include <charconv>
#include <cmath>

#include "data/client/server_data_manager.h"
#include "framework/dialogs/dialog_control.h"
#include "platform/device.h"

namespace spinwright::TimeTool {
namespace {

namespace Clock = platform::Clock;

constexpr int kSecondsInHour = 3600;
constexpr int kSecondsInDay = 24 * kSecondsInHour;

// At 18:47:27 this gives "05:12:33"; at midnight exactly a full day is left, so it gives
// "1.00:00:00".
std::string CountdownToMidnight(const DateTime& now) {
    return GetSpanFormat(static_cast<double>(now.Date().AddDays(1).SecondsSince(now)));
}

// An unreadable date is replaced by `now` itself, which makes the difference zero.
std::chrono::seconds Distance(const DateTime& now, std::string_view date) {
    return std::chrono::seconds(std::abs(now.SecondsSince(DateTime::Parse(date).value_or(now))));
}

}  // namespace

std::string GetWebClient(const std::string& url) {
    const platform::HttpResponse response = platform::Http().GetBlocking(url);
    if (response.Ok()) return response.body;
    DialogControl::Instance().CreateToast("服务器响应失败:Error 1003", kRed);
    Log::Error("{}", response.error);
    return GetTimeStamp();
}

std::string GetTimeSpanServer() {
    return GetWebClient(ServerDataManager::ServerUrl() + "getTime.php");
}

DateTime GetTimeBySpan(std::string_view seconds) {
    // For blank text find_last_not_of gives npos, and adding 1 wraps to 0, leaving an empty view
    // that from_chars rejects.
    seconds = seconds.substr(0, seconds.find_last_not_of(" \r\n") + 1);
    const char* const end = seconds.data() + seconds.size();
    std::int64_t value = 0;
    const auto [stop, error] = std::from_chars(seconds.data(), end, value);
    // Requiring `stop == end` refuses a number with trailing text, such as "12ab", instead of
    // using its first digits.
    return error == std::errc{} && stop == end ? Clock::ToLocal(static_cast<double>(value)) : GetLocalTime();
}

DateTime GetServerTime() {
    return GetTimeBySpan(GetTimeSpanServer());
}

std::string GetFormatTimeServer(std::string_view format) {
    return GetServerTime().Format(format);
}

bool IsSameDay(const DateTime& date) {
    return GetServerTime().Date() == date.Date();
}

bool IsSameDay(std::string_view date) {
    const auto parsed = DateTime::Parse(date);
    // The parse comes first, so an unreadable date costs no request.
    return parsed && IsSameDay(*parsed);
}

std::string GetCountDwonDayServer() {
    return CountdownToMidnight(GetServerTime());
}

std::chrono::seconds GetLeadTimeSpanServer(std::string_view date) {
    return Distance(DateTime::Parse(ServerDataManager::GetTime().value_or("")).value_or(GetLocalTime()),
                    date);
}

std::string GetSpanFormat(double seconds) {
    const auto whole = static_cast<std::int64_t>(std::abs(seconds));
    const std::string days = whole >= kSecondsInDay ? fmt::format("{}.", whole / kSecondsInDay) : "";
    // The sign starts at -1 because the fraction is dropped: -0.5 would otherwise read
    // "-00:00:00". As an example, 93784 gives "1.02:03:04".
    return fmt::format("{}{}{:02}:{:02}:{:02}", seconds <= -1 ? "-" : "", days,
                       whole % kSecondsInDay / kSecondsInHour, whole / 60 % 60, whole % 60);
}

std::string GetTimeStamp() {
    return std::to_string(std::llround(Clock::Now()));
}

DateTime GetLocalTime() {
    return Clock::LocalNow();
}

DateTime GetToDay() {
    return GetLocalTime().Date();
}

DateTime GetFutureDay(int days) {
    return GetToDay().AddDays(days);
}

int GetLeadDay(const DateTime& first, const DateTime& second) {
    // The cast cuts toward zero, so 36 hours count as 1 day and -36 hours as -1.
    return static_cast<int>(first.SecondsSince(second) / kSecondsInDay);
}

std::string GetCountDwonDayLocal() {
    return CountdownToMidnight(GetLocalTime());
}

std::chrono::seconds GetLeadTimeSpanLocal(std::string_view date) {
    return Distance(GetLocalTime(), date);
}

void GetLeadTimeDemo() {
    const auto seconds = static_cast<double>(GetLeadTimeSpanLocal("2020/1/1 00:00:00").count());
    Log::Info("元旦(2020/1/1 00:00:00)已经过去{}天，累计{}小时", seconds / kSecondsInDay,
              seconds / kSecondsInHour);
}

std::string GetDateTimeServer() {
    constexpr std::size_t kDigits = 10;
    const std::string page = GetWebClient(platform::Settings().time_service_url);
    // With no "=", as in the fallback, this starts at the beginning.
    const std::string rest = page.substr(page.find('=') + 1);
    // Ten characters at most are kept, so a count in milliseconds such as 1577836800123 is cut to
    // the seconds 1577836800.
    return GetTimeBySpan(rest.substr(0, std::min(rest.find('='), kDigits))).Format(kDateFormat);
}

}  // namespace spinwright::TimeTool
