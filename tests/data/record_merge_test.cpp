// A kept upload of the battle records is merged with the server's copy, to which opponents add lines: the
// newest 50 of both by the times that the lines carry, each line once.

#include <gmock/gmock.h>

#include "data/client/kept_keys.h"
#include "data/records/progress.h"
#include "framework/constants/names.h"
#include "platform/clock.h"
#include "platform/records/json_records.h"

namespace spinwright {
namespace {

using platform::DateTime;
using testing::ElementsAreArray;

// Lines as "time name", one a line, and back.
std::string RecordsOf(const std::vector<std::string>& lines) {
    // The last space parts time from name, as the time has a space of its own: "01/01 00:00:10
    // mine" gives "01/01 00:00:10" and "mine". Names in the cases therefore use underscores.
    UserBattleRecordAllInfos records;
    for (const std::string& line : lines) {
        auto record = std::make_shared<UserBattleRecordInfo>();
        const std::size_t name = line.rfind(' ');
        record->Time = line.substr(0, name);
        record->E_Name = line.substr(name + 1);
        records.InfosList.push_back(std::move(record));
    }
    return platform::ToJson(records);
}

// Keeps the order of the list, so that comparing the lines also checks how the merge sorted them.
std::vector<std::string> LinesOf(const std::string& records) {
    std::vector<std::string> lines;
    const auto read = platform::FromJson<UserBattleRecordAllInfos>(records);
    for (const auto& record : read->InfosList) lines.push_back(record->Time + " " + record->E_Name);
    return lines;
}

// Opponents' lines a minute apart, the last at 23:58 on the 31st of December.
std::vector<std::string> OpponentsLines(int count) {
    std::vector<std::string> lines;
    const DateTime last{2027, 12, 31, 23, 58};
    // Counts down to put the oldest line first. Of 50 lines, o1 is at 23:09 and o50 at 23:58; of
    // 49, o1 is at 23:10.
    for (int i = count - 1; i >= 0; --i)
        lines.push_back(last.AddSeconds(-60 * i).Format("MM/dd HH:mm:ss") + " o" + std::to_string(count - i));
    return lines;
}

std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

std::vector<std::string> Last(std::vector<std::string> lines, std::size_t count) {
    // The smaller of the two numbers keeps the iterator from going before the beginning when fewer
    // lines are there than asked for. The last 49 of 50 are o2 to o50.
    lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(std::min(count, lines.size())));
    return lines;
}

// The times carry no year, so the merge has to find one from the current time. Sorted as plain
// text, "01/01" would come before "12/31", and the player's newest line would be the first to be
// dropped.
TEST(RecordMerge, KeepsTheNewestFiftyByTheirTimesReadAsTheLatestSuchDates) {
    const std::string mine = "01/01 00:00:10 mine";
    // The current time decides the year of each line. On 1 March 2027 the latest 29 February is
    // that of 2024, so it goes before 31 December 2026. At 23:59:50 on 31 December 2027, "01/01
    // 00:00:10" is 20 seconds ahead and counts as 2028, while "01/02 00:00:10" is over a day ahead
    // and counts as 2027.
    const struct Case {
        const char* what;
        DateTime now;
        std::vector<std::string> kept, server, merged;
    } cases[] = {
        {"the player's newest line over 50 older opponents' lines, just after New Year",
         {2028, 1, 1, 0, 0, 30},
         {mine},
         OpponentsLines(50),
         Joined(Last(OpponentsLines(50), 49), {mine})},
        {"over 49 of them",
         {2028, 1, 1, 0, 0, 30},
         {mine},
         OpponentsLines(49),
         Joined(OpponentsLines(49), {mine})},
        {"a kept line that is older than the server's goes before them, and is the first to go",
         {2028, 1, 1, 0, 0, 30},
         {"12/30 09:00:00 old"},
         OpponentsLines(50),
         OpponentsLines(50)},
        {"the lines that both hold, once each, whatever order either holds them in",
         {2028, 1, 5, 12},
         {"01/02 10:00:00 a", "01/03 10:00:00 b", "01/04 10:00:00 mine"},
         {"01/03 10:00:00 b", "01/02 10:00:00 a", "01/04 11:00:00 theirs"},
         {"01/02 10:00:00 a", "01/03 10:00:00 b", "01/04 10:00:00 mine", "01/04 11:00:00 theirs"}},
        {"29 February is the last one that there was",
         {2027, 3, 1, 12},
         {"02/28 08:00:00 this_year", "02/29 08:00:00 leap_year"},
         {"12/31 08:00:00 last_year"},
         {"02/29 08:00:00 leap_year", "12/31 08:00:00 last_year", "02/28 08:00:00 this_year"}},
        {"and this year's in a leap year",
         {2028, 3, 1, 12},
         {"02/29 08:00:00 leap_day"},
         {"02/28 08:00:00 day_before", "03/01 08:00:00 this_morning"},
         {"02/28 08:00:00 day_before", "02/29 08:00:00 leap_day", "03/01 08:00:00 this_morning"}},
        {"a line a little ahead of the server's now is this year's, one a day ahead last year's",
         {2027, 12, 31, 23, 59, 50},
         {"01/01 00:00:10 ahead", "01/02 00:00:10 year_ago"},
         {"12/31 23:59:00 theirs"},
         {"01/02 00:00:10 year_ago", "12/31 23:59:00 theirs", "01/01 00:00:10 ahead"}},
        {"lines of one time keep their order, the kept after the kept line before them",
         {2028, 1, 5, 12},
         {"01/04 10:00:00 a", "01/04 10:00:00 mine"},
         {"01/04 10:00:00 a", "01/04 10:00:00 theirs"},
         {"01/04 10:00:00 a", "01/04 10:00:00 mine", "01/04 10:00:00 theirs"}},
        {"a time that cannot be read counts as the oldest",
         {2028, 1, 5, 12},
         {"01/04 10:00:00 mine", "02/30 10:00:00 no_such_day", "昨天 nonsense"},
         {"13/01 10:00:00 no_such_month", "01/03 10:00:00 theirs"},
         {"02/30 10:00:00 no_such_day", "昨天 nonsense", "13/01 10:00:00 no_such_month",
          "01/03 10:00:00 theirs", "01/04 10:00:00 mine"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // The kept upload goes in as text and the server's copy as parsed JSON. The clock is
        // passed as a function, which lets each case set its own date.
        const std::string merged =
            MergeShared(ServerKey::UserBattleRecordInfo, RecordsOf(each.kept),
                        platform::Json::Parse(RecordsOf(each.server)), [&each] { return each.now; });
        // Matches number and order as well as content, so a doubled line or a fifty-first one
        // fails.
        EXPECT_THAT(LinesOf(merged), ElementsAreArray(each.merged));
    }
}

}  // namespace
}  // namespace spinwright
