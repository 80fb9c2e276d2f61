#include "platform/device.h"

#include <SDL_misc.h>
#include <malloc.h>

#include <algorithm>
#include <cctype>

#include "platform/digest.h"
#include "platform/files.h"
#include "platform/log.h"

namespace spinwright::platform {
namespace {

constexpr std::chrono::seconds kUploadGrace{2};
// A dragged slider changes a preference on every frame, and every save waits for the disk.
constexpr float kSecondsBetweenSaves = 1;
constexpr float kSecondsBetweenFolderChecks = 1;

Device* current = nullptr;

std::filesystem::path ChooseDataFolder(const DeviceOptions& options) {
    if (current) throw StartupError("游戏已在这个进程里运行");
    return std::filesystem::absolute(options.data_dir.empty() ? DefaultDataFolder() : options.data_dir);
}

// Keeps the bytes of the data folder's own settings.json, which a folder made again gets back as they were:
// the settings in memory may hold the built-in server's address by then, and the file's layout is the
// player's.
GameSettings LoadSettings(const DeviceOptions& options, const std::filesystem::path& data_folder,
                          std::optional<std::string>& folder_settings) {
    if (!options.settings_file.empty()) return ReadSettings(options.settings_file);
    const std::filesystem::path usual_file = data_folder / "settings.json";
    // Only where nothing stands are there no settings: a link to a file that has gone is a friends' server
    // whose settings cannot be read, which must not turn into the built-in server without a word.
    std::error_code unreadable;
    if (std::filesystem::symlink_status(usual_file, unreadable).type() ==
        std::filesystem::file_type::not_found)
        return {};
    return ReadSettings(usual_file, &folder_settings.emplace());
}

std::string LoadOrMakeId(const std::filesystem::path& file) try {
    std::optional<std::string> id = ReadFile(file);
    if (!id) {
        id = RandomId();
        SaveFile(file, *id + "\n");
    }
    id->erase(id->find_last_not_of(" \r\n") + 1);
    // The id is the player's account, so a damaged one is never silently replaced.
    if (id->size() != 32 || !std::ranges::all_of(*id, [](unsigned char c) { return std::isxdigit(c); })) {
        throw StartupError(
            fmt::format("{} 里不是设备编号：请把它恢复原样，或删除它，以新玩家的身份开始", file.string()));
    }
    return *id;
} catch (const FileError& error) {
    throw StartupError(fmt::format("无法读写设备编号：{}", error.what()));
}

bool IsWebAddress(std::string_view url) {
    return (url.starts_with("http://") || url.starts_with("https://")) &&
           std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

bool OpenInBrowser(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace

Device::Device(const DeviceOptions& options)
    : data_folder_(ChooseDataFolder(options)),
      lock_(std::make_unique<FolderLock>(data_folder_)),
      settings_(LoadSettings(options, data_folder_, folder_settings_)),
      id_(LoadOrMakeId(data_folder_ / "device_id")),
      preferences_(data_folder_ / "preferences.json"),
      http_({.ca_file = [this] { return settings_.ca_file; }}),
      advertising_([this] { return NetworkReachability() != Reachability::None; }),
      url_opener_(OpenInBrowser) {
    current = this;
}

Device::~Device() {
    KeepFolder();
    preferences_.Save();
    if (!http_.FinishUploads(kUploadGrace)) Log::Warning("Quitting before every upload has ended");
    current = nullptr;
}

Device& Device::Current() {
    if (!current) throw std::logic_error("No Device is alive");
    return *current;
}

void Device::Poll(float seconds) {
    http_.Poll();
    advertising_.Poll(seconds);
    seconds_until_check_ -= seconds;
    if (seconds_until_check_ <= 0) {
        seconds_until_check_ = kSecondsBetweenFolderChecks;
        KeepFolder();
    }
    seconds_until_save_ -= seconds;
    if (preferences_.HasUnsavedChanges() && seconds_until_save_ <= 0) {
        preferences_.Save();
        seconds_until_save_ = kSecondsBetweenSaves;
    }
}

void Device::KeepFolder() {
    try {
        CheckLockedFolder(data_folder_);
    } catch (const FileError&) {
        // Lost for good, and logged once.
    }
    const int remade = lock_->TimesRemade();
    if (remade == times_remade_) return;
    times_remade_ = remade;
    const auto save = [this](const char* name, const std::string& bytes) {
        try {
            SaveFile(data_folder_ / name, bytes);
        } catch (const FileError& error) {
            Log::Error("{}", error.what());
        }
    };
    save("device_id", id_ + "\n");
    if (folder_settings_) save("settings.json", *folder_settings_);
    preferences_.MarkUnsaved();
    seconds_until_save_ = 0;
}

Reachability Device::NetworkReachability() const {
    return reachability_override_ ? *reachability_override_ : SystemReachability();
}

bool Device::OpenUrl(const std::string& url) {
    if (IsWebAddress(url) && url_opener_(url)) return true;
    Log::Warning("Cannot open the address \"{}\"", url);
    return false;
}

void ReturnFreeMemory() {
    malloc_trim(0);
}

std::string AppVersion() {
    return SPINWRIGHT_VERSION;
}

const std::filesystem::path& DataFolder() {
    return Device::Current().data_folder_;
}

int TimesDataFolderRemade() {
    return Device::Current().lock_->TimesRemade();
}

bool IsDataFolderLost() {
    return Device::Current().lock_->IsLost();
}

GameSettings& Settings() {
    return Device::Current().settings_;
}

Preferences& Prefs() {
    return Device::Current().preferences_;
}

HttpClient& Http() {
    return Device::Current().http_;
}

AdvertisingSdk& Ads() {
    return StandInAds();
}

AnalyticsSdk& Analytics() {
    return Device::Current().analytics_;
}

StandInAdvertising& StandInAds() {
    return Device::Current().advertising_;
}

}  // namespace spinwright::platform
