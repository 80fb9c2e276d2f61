/*
 * Downloads a JSON manifest, stores it in GameData::VesionMsg and opens the update view when it
 * offers a higher version than the running app's. OnFirstFrame lets the check through by a stored
 * preference, CheckVersion then tests the network and the configured host, and the GetRequest task
 * does the transfer. CompareVersion turns both versions into lists of integers, so 1.10 ranks
 * above 1.9.
 */
#include "data/client/version_control.h"

#include <charconv>
#include <sstream>

#include "data/client/fatal_dialog.h"
#include "data/client/network_tool.h"
#include "engine/tasks/web_request.h"
#include "framework/constants/names.h"
#include "framework/dialogs/dialog_control.h"
#include "framework/files/prefs_config.h"
#include "framework/shell/game_data.h"
#include "framework/views/ui_manager.h"
#include "platform/records/json_records.h"

namespace spinwright {
namespace {

std::vector<int> ReadParts(const std::string& version) {
    std::vector<int> parts;
    // The added dot makes an empty last part visible: "" and "1.2." each yield an empty part,
    // which from_chars refuses. Without it both would pass unnoticed.
    std::istringstream stream(version + ".");
    for (std::string part; std::getline(stream, part, '.');) {
        const char* const end = part.data() + part.size();
        const auto [stop, error] = std::from_chars(part.data(), end, parts.emplace_back());
        // A part must be used up to its last character, so "8b" fails on the second test; an empty
        // part or one too large for an int fails on the first.
        if (error != std::errc{} || stop != end)
            throw platform::FormatError("\"" + version + "\" is no version");
    }
    return parts;
}

}  // namespace

void VesionMsg::ListFields(platform::FieldList& fields) {
    fields.Add("Version", Version);
    fields.Add("Introduce", Introduce);
    fields.Add("Orgin", Orgin);
    fields.Add("Orgin_TapTap", Orgin_TapTap);
    fields.Add("Orgin_HaoYouKuaiBao", Orgin_HaoYouKuaiBao);
    fields.Add("Orgin_YingYongBao", Orgin_YingYongBao);
    fields.Add("Orgin_AppStore", Orgin_AppStore);
}

void VersionControl::OnFirstFrame() {
    if (!PrefsConfig::GetBool(AllPrefs::CheckVersion, true)) return;
    Log::Info("检测更新版本");
    // Cleared before the check starts, so a failed request is not repeated until something sets
    // the preference again.
    PrefsConfig::SetBool(AllPrefs::CheckVersion, false);
    CheckVersion();
}

void VersionControl::CheckVersion() {
    const std::string& host = platform::Settings().resource_host;
    if (!NetworkTool::Instance().IsNetworkReachability()) {
        DialogControl::Instance().CreateToast("网络连接异常", kRed);
        ShowFatalDialog("网络连接异常，请检查是否连接网络！");
    } else if (host.empty()) {
        Log::Info("No resource_host is set, so there is no version to check");
    } else {
        StartTask(GetRequest("https://" + host + "/Version/VorlVersion.txt"));
    }
}

// The url is taken by value because the coroutine outlives the call: CheckVersion passes a
// temporary that is gone once its statement ends.
Task VersionControl::GetRequest(std::string url) {
    const WebRequest request = WebRequest::Get(url);
    const Task answered = request.Wait();
    co_await answered;
    if (!request.Response().Ok()) {
        Log::Error(": Error: {}", request.Response().error);
        co_return;
    }
    try {
        // Stored before the comparison, so a manifest whose Version cannot be parsed still stays
        // in GameData, although no view opens.
        GameData::VesionMsg = platform::FromJson<VesionMsg>(request.Response().body);
        const std::string& version = GameData::VesionMsg->Version;
        // "1.2.8_Must" is cut to "1.2.8". Without an underscore, find gives npos and substr keeps
        // the whole text.
        if (CompareVersion(version.substr(0, version.find('_')))) {
            UIManager::Instance().Open(AssetsPath::ResPath::OTHER_UI_RES,
                                       AssetsName::UIViewName::UI_CHECK_VERSION_VIEW);
        }
    } catch (const platform::FormatError& error) {
        Log::Error("The version manifest cannot be read: {}", error.what());
    }
}

bool VersionControl::CompareVersion(const std::string& version) {
    const std::vector<int> offered = ReadParts(version);
    std::vector<int> own = ReadParts(platform::AppVersion());
    // Equal lengths keep a mere extra zero from counting as newer: "1.2.0" against an own "1.2"
    // becomes {1,2,0} against {1,2,0}. Own parts beyond the offered ones are dropped, so "1.2" is
    // not newer than "1.2.8" either.
    own.resize(offered.size());
    return offered > own;
}

void VersionControl::PrintTestJson() {
    VesionMsg sample;
    sample.Version = "1.2.8_Must";
    sample.Introduce = "新增图纸与材质，修复若干问题。";
    sample.Orgin = sample.Orgin_TapTap = sample.Orgin_HaoYouKuaiBao = sample.Orgin_YingYongBao =
        sample.Orgin_AppStore = "https://example.com/spinwright";
    Log::Info("----------------------------JsonStr--------------------------");
    Log::Info("{}", platform::ToJson(sample));
}

}  // namespace spinwright
