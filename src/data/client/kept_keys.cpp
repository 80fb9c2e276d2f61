#include "data/client/kept_keys.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "data/client/protocol.h"
#include "data/records/progress.h"
#include "framework/constants/names.h"
#include "platform/records/json_records.h"

namespace spinwright {
namespace {

using platform::Json;

constexpr std::string_view kGyroPrefix = "UserGyroInfo_", kBestPrefix = "CurrentMaxScore_";

bool IsDigits(std::string_view text, std::size_t most) {
    return !text.empty() && text.size() <= most &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool IsBestKey(std::string_view key) {
    return key.starts_with(kBestPrefix) && IsDigits(key.substr(kBestPrefix.size()), 6) &&
           key.size() == kBestPrefix.size() + 6;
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
    if (!key.starts_with(kGyroPrefix) || !IsDigits(key.substr(kGyroPrefix.size()), 9)) return -1;
    int id = 0;
    std::from_chars(key.data() + kGyroPrefix.size(), key.data() + key.size(), id);
    return id;
}

bool IsKeptKey(std::string_view key) {
    static constexpr std::array<std::string_view, 14> kKeys = {
        Protocol::kMarkerKey,  ServerKey::UserInfo,  "UserGyroInfo",        "UserGyroDesignInfo",
        "UserGyroSkinInfo",    "UserGlueInfo",       "UserTreasureBoxInfo", ServerKey::UserBattleRecordInfo,
        "UserDefineInfo",      "UserShopInfo",       "UserSignInInfo",      ServerKey::GyroMain,
        ServerKey::GyroVice_1, ServerKey::GyroVice_2};
    return std::ranges::find(kKeys, key) != kKeys.end() || GyroIdOfKey(key) >= 0 || IsBestKey(key);
}

bool IsSharedKey(std::string_view key) {
    return key == ServerKey::UserBattleRecordInfo || IsBestKey(key);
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
