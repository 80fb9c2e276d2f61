#pragma once

#include "data/records/progress.h"
#include "platform/clock.h"

// The rules of the daily sign-in: seven gifts a week, taken in order, one a day, whatever the gaps.
namespace spinwright {

inline constexpr int kDaysInWeek = 7;

// Gold, a skin and two of the best designs that the player lacks, in the order of their days.
std::vector<std::shared_ptr<GiftInfo>> DrawWeekOfGifts();

// Brings the record up to that day, which may start a new week.
void OpenCalendar(UserSignInInfo& calendar, const platform::DateTime& now);

// The gift of a day from 1 to 7; null when the record has none.
std::shared_ptr<GiftInfo> GiftOfDay(const UserSignInInfo& calendar, int day);

// Marks today's gift as taken and returns it, for the caller to grant. Null when there is none to take.
std::shared_ptr<GiftInfo> TakeGift(UserSignInInfo& calendar, const platform::DateTime& now);

std::string WeekTitle(int week);

}  // namespace spinwright
