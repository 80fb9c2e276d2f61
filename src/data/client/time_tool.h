#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "platform/clock.h"

// The game's "now": the server's clock, shown in the device's time zone. Each operation on server time
// makes one blocking request, so none belongs in a per-frame hook. When that request fails, a red toast
// says so and the device's clock stands in.
namespace spinwright::TimeTool {

using platform::DateTime;

// How dates are stored, and how a battle record shows its time.
inline constexpr std::string_view kDateFormat = "yyyy/MM/dd HH:mm:ss";
inline constexpr std::string_view kRecordFormat = "MM/dd HH:mm:ss";

// The body of a blocking GET, or GetTimeStamp when it fails.
std::string GetWebClient(const std::string& url);
// The server's Unix time in seconds.
std::string GetTimeSpanServer();
// The local time of those Unix seconds; the device's now for a text that is no number.
DateTime GetTimeBySpan(std::string_view seconds);
DateTime GetServerTime();
std::string GetFormatTimeServer(std::string_view format = kDateFormat);

// Whether the date is the server's today. A text that is no date is not.
bool IsSameDay(const DateTime& date);
bool IsSameDay(std::string_view date);
// The time left until the server's midnight, as GetSpanFormat writes it.
std::string GetCountDwonDayServer();
// How far the date lies from the server's now, in either direction; zero for a text that is no date.
std::chrono::seconds GetLeadTimeSpanServer(std::string_view date);
// Whole seconds as "05:12:33", or as "1.00:00:00" from a day on.
std::string GetSpanFormat(double seconds);

// The same by the device's clock, with no request.
std::string GetTimeStamp();
DateTime GetLocalTime();
DateTime GetToDay();
DateTime GetFutureDay(int days);
// The whole days of `first` minus `second`.
int GetLeadDay(const DateTime& first, const DateTime& second);
std::string GetCountDwonDayLocal();
std::chrono::seconds GetLeadTimeSpanLocal(std::string_view date);
// Logs the time since New Year 2020.
void GetLeadTimeDemo();

// The time of the public time service that the settings name.
std::string GetDateTimeServer();

}  // namespace spinwright::TimeTool
