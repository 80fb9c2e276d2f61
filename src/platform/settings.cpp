/*
 * Turns a JSON settings file into GameSettings, starting from the struct's defaults and
 * overwriting a member for each key found. ReadSettings loads and parses the file, then ToSettings
 * sends three keys to readers of their own and the rest through a table of text members. The
 * helpers report a bad value as FormatError without knowing the file; ReadSettings adds its name
 * and rethrows as StartupError.
 */
#include "platform/settings.h"

#include <fmt/format.h>

#include <string_view>
#include <utility>

#include "platform/files.h"
#include "platform/json.h"
#include "platform/startup_error.h"

namespace spinwright::platform {
namespace {

// A new text setting needs a row here as well as its member, or its key is refused as unknown.
constexpr std::pair<std::string_view, std::string GameSettings::*> kTextSettings[] = {
    {"server_host", &GameSettings::server_host},
    {"sign_prefix", &GameSettings::sign_prefix},
    {"sign_suffix", &GameSettings::sign_suffix},
    {"resource_host", &GameSettings::resource_host},
    {"ca_file", &GameSettings::ca_file},
    {"time_service_url", &GameSettings::time_service_url},
    {"ad_slot_update_shop", &GameSettings::ad_slot_update_shop},
    {"ad_slot_fix_gyro", &GameSettings::ad_slot_fix_gyro},
    {"ad_slot_carve_again", &GameSettings::ad_slot_carve_again},
    {"ad_slot_open_box", &GameSettings::ad_slot_open_box},
    {"ad_slot_get_box", &GameSettings::ad_slot_get_box},
    {"ad_slot_rematch", &GameSettings::ad_slot_rematch},
    {"ad_slot_recycle_gyro", &GameSettings::ad_slot_recycle_gyro},
    {"analytics_app_key", &GameSettings::analytics_app_key},
    {"analytics_channel_id", &GameSettings::analytics_channel_id},
};

int ReadPort(const Json& value) {
    // A value that yields no integer becomes 0, which the range check refuses with the same
    // message as 70000.
    const int port = value.AsInt().value_or(0);
    if (port < 1 || port > 65535) throw FormatError("\"server_port\" 须是 1 到 65535 之间的数");
    return port;
}

AdPlatform ReadAdPlatform(const Json& value) {
    if (value.AsText() == "android") return AdPlatform::Android;
    if (value.AsText() == "ios") return AdPlatform::Ios;
    if (value.AsText() == "none") return AdPlatform::None;
    throw FormatError(R"("ad_platform" 须是 "android"、"ios" 或 "none")");
}

EdgeSmoothing ReadEdgeSmoothing(const Json& value) {
    if (value.AsText() == "auto") return EdgeSmoothing::ByRenderer;
    if (value.AsText() == "samples") return EdgeSmoothing::Samples;
    if (value.AsText() == "pass") return EdgeSmoothing::Pass;
    throw FormatError(R"("edge_smoothing" 须是 "auto"、"samples" 或 "pass")");
}

// Returns a reference into the caller's settings, so assigning to the result writes the member.
std::string& TextSetting(GameSettings& settings, const std::string& key) {
    for (const auto& [name, member] : kTextSettings) {
        if (name == key) return settings.*member;
    }
    throw FormatError(fmt::format("没有 {} 这项设置", Json(key).Dump()));
}

GameSettings ToSettings(const Json& json) {
    if (!json.IsObject()) throw FormatError("文件里须是一个 JSON 对象");
    GameSettings settings;
    for (const std::string& key : json.Keys()) {
        const Json& value = json[key];
        if (key == "server_port") {
            settings.server_port = ReadPort(value);
        } else if (key == "ad_platform") {
            settings.ad_platform = ReadAdPlatform(value);
        } else if (key == "edge_smoothing") {
            settings.edge_smoothing = ReadEdgeSmoothing(value);
        } else {
            TextSetting(settings, key) = value.AsText();
            // The key has been looked up by now, so an unknown key is reported as unknown even if
            // its value is not text. Throwing after the assignment does no harm, because the
            // half-filled settings are local to this call.
            if (!value.IsText()) throw FormatError(fmt::format("\"{}\" 须是带引号的文字", key));
        }
    }
    return settings;
}

}  // namespace

// The handlers belong to the whole function body. The StartupError for an absent file matches
// neither of them and reaches the caller unchanged.
GameSettings ReadSettings(const std::filesystem::path& file, std::string* bytes) try {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw StartupError(fmt::format("找不到设置文件 {}", file.string()));
    GameSettings settings = ToSettings(Json::Parse(*text));
    // Filled only once the text has parsed and passed the checks, so a failed read leaves the
    // caller's string as it was.
    if (bytes) *bytes = *text;
    return settings;
} catch (const FileError& error) {
    throw StartupError(fmt::format("无法读取设置文件：{}", error.what()));
} catch (const FormatError& error) {
    throw StartupError(fmt::format("设置文件 {} 有误：{}", file.string(), error.what()));
}

}  // namespace spinwright::platform
