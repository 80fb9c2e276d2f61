#include "data/client/kept_keys.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <unordered_set>

#include "data/records/progress.h"
#include "framework/constants/names.h"
#include "platform/records/json_records.h"

namespace spinwright {
namespace {

using platform::DateTime;
using platform::Json;

using ServerKey::PlayerKey;
using ServerKey::Suffix;

bool IsDigits(std::string_view text, std::size_t most) {
    return !text.empty() && text.size() <= most &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Whether the key is the listed one, with what its suffix asks for: a gyro's id of at most 9 digits, or a
// month of 6.
bool Names(const PlayerKey& listed, std::string_view key) {
    const std::string_view name = listed.name;
    if (listed.suffix == Suffix::None) return key == name;
    if (!key.starts_with(name) || key.size() < name.size() + 2 || key[name.size()] != '_') return false;
    const std::string_view suffix = key.substr(name.size() + 1);
    return listed.suffix == Suffix::GyroId ? IsDigits(suffix, 9) : suffix.size() == 6 && IsDigits(suffix, 6);
}

const PlayerKey* Listed(std::string_view key) {
    const auto found =
        std::ranges::find_if(ServerKey::kPlayerKeys, [&](const auto& listed) { return Names(listed, key); });
    return found == std::ranges::end(ServerKey::kPlayerKeys) ? nullptr : &*found;
}

std::optional<int> NumberOf(const Json& value) {
    return value.AsInt();
}

std::shared_ptr<UserBattleRecordAllInfos> RecordsOf(const Json& value) {
    try {
        if (value.IsObject()) return platform::FromJsonNode<UserBattleRecordAllInfos>(value);
    } catch (const platform::FormatError&) {
    }
    return nullptr;
}

// How far ahead of the server's now a line's time may be and still be read as this year's: the settlement
// stamps the server's time, but in the time zone of the device that fought.
constexpr std::int64_t kClockSlackSeconds = 24 * 60 * 60;
// Every date of the calendar, 29 February too, comes round within this many years.
constexpr int kYearsForEveryDate = 8;

// When a battle record's line was fought. Its time has no year: it is the latest such date that is not
// after now, give or take the slack. Nothing for a time that names no date.
std::optional<DateTime> WhenFought(const std::string& time, const DateTime& now) {
    const DateTime latest = now.AddSeconds(kClockSlackSeconds);
    for (int year = latest.year; year > latest.year - kYearsForEveryDate; --year) {
        const std::optional<DateTime> fought = DateTime::Parse(std::to_string(year) + "/" + time);
        if (fought && *fought <= latest) return fought;
    }
    return std::nullopt;
}

// The kept lines and the server's, each once, in the order of their times, and of those only the newest
// MaxCount. Lines of one time keep their order, in which a kept line that the server lacks follows the kept
// line before it; a line whose time cannot be read counts as older than any other.
std::string MergeRecords(const std::string& kept, const Json& server_copy,
                         const std::function<DateTime()>& server_now) {
    const auto ours = RecordsOf(AsDownloaded(kept));
    const auto theirs = RecordsOf(server_copy);
    if (!theirs) return kept;
    if (!ours) return platform::ToJson(*theirs);
    const DateTime now = server_now();
    struct Line {
        std::string text;
        std::optional<DateTime> fought;
        std::shared_ptr<UserBattleRecordInfo> record;
    };
    const auto line_of = [&now](const std::shared_ptr<UserBattleRecordInfo>& record) {
        return Line{platform::ToJson(*record), WhenFought(record->Time, now), record};
    };
    std::vector<Line> lines;
    // Another player may have written a long list.
    std::unordered_set<std::string> server_texts;
    for (const auto& record : theirs->InfosList) {
        if (!record) continue;
        Line line = line_of(record);
        if (server_texts.insert(line.text).second) lines.push_back(std::move(line));
    }
    std::size_t at = 0;
    for (const auto& record : ours->InfosList) {
        if (!record) continue;
        Line line = line_of(record);
        if (const auto found = std::ranges::find(lines, line.text, &Line::text); found != lines.end()) {
            at = std::max(at, static_cast<std::size_t>(found - lines.begin()) + 1);
            continue;
        }
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
        ++at;
    }
    std::ranges::stable_sort(lines, {}, &Line::fought);
    const std::size_t most = UserBattleRecordAllInfos::MaxCount;
    if (lines.size() > most) lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(most));
    theirs->InfosList.clear();
    for (Line& line : lines) theirs->InfosList.push_back(std::move(line.record));
    return platform::ToJson(*theirs);
}

}  // namespace

int GyroIdOfKey(std::string_view key) {
    const PlayerKey* listed = Listed(key);
    if (!listed || listed->suffix != Suffix::GyroId) return -1;
    int id = 0;
    std::from_chars(key.data() + std::string_view(listed->name).size() + 1, key.data() + key.size(), id);
    return id;
}

bool IsKeptKey(std::string_view key) {
    const PlayerKey* listed = Listed(key);
    return listed && listed->is_uploaded;
}

bool IsSharedKey(std::string_view key) {
    const PlayerKey* listed = Listed(key);
    return listed && listed->is_shared;
}

std::string MergeShared(std::string_view key, const std::string& kept, const Json& server_copy,
                        const std::function<DateTime()>& server_now) {
    if (server_copy.IsNull()) return kept;
    if (key == ServerKey::UserBattleRecordInfo) return MergeRecords(kept, server_copy, server_now);
    const std::optional<int> ours = NumberOf(AsDownloaded(kept)), theirs = NumberOf(server_copy);
    if (!theirs) return kept;
    return ours && *ours >= *theirs ? kept : std::to_string(*theirs);
}

Json AsDownloaded(const std::string& value) {
    if (value.empty()) return {};
    try {
        Json read = Json::ParseLenient(value);
        if (!read.IsNull()) return read;
    } catch (const platform::FormatError&) {
    }
    return Json(value);
}

}  // namespace spinwright
