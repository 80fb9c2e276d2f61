#include "data/client/kept_keys.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "data/records/progress.h"
#include "framework/constants/names.h"
#include "platform/records/json_records.h"

namespace spinwright {
namespace {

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

// The server's list with the kept lines that it lacks, each put after the kept line before it: the lines
// that both hold come first in both, and what either added since follows them.
std::string MergeRecords(const std::string& kept, const Json& server_copy) {
    const auto ours = RecordsOf(AsDownloaded(kept));
    const auto theirs = RecordsOf(server_copy);
    if (!theirs) return kept;
    if (!ours) return platform::ToJson(*theirs);
    const auto text_of = [](const auto& line) { return line ? platform::ToJson(*line) : std::string(); };
    std::vector<std::string> texts;
    for (const auto& line : theirs->InfosList) texts.push_back(text_of(line));
    auto& merged = theirs->InfosList;
    std::size_t at = 0;
    for (const auto& line : ours->InfosList) {
        const std::string text = text_of(line);
        const auto found = std::find(texts.begin() + static_cast<std::ptrdiff_t>(at), texts.end(), text);
        if (found != texts.end()) {
            at = static_cast<std::size_t>(found - texts.begin()) + 1;
            continue;
        }
        texts.insert(texts.begin() + static_cast<std::ptrdiff_t>(at), text);
        merged.insert(merged.begin() + static_cast<std::ptrdiff_t>(at), line);
        ++at;
    }
    const std::size_t most = UserBattleRecordAllInfos::MaxCount;
    if (merged.size() > most) merged.erase(merged.begin(), merged.end() - static_cast<std::ptrdiff_t>(most));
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

std::string MergeShared(std::string_view key, const std::string& kept, const Json& server_copy) {
    if (server_copy.IsNull()) return kept;
    if (key == ServerKey::UserBattleRecordInfo) return MergeRecords(kept, server_copy);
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
