#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/advertising.h"
#include "platform/analytics.h"
#include "platform/folders.h"
#include "platform/http.h"
#include "platform/network.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/startup_error.h"

namespace spinwright::platform {

class FolderLock;

struct DeviceOptions {
    // Empty stands for the game's folder in the user's XDG data home.
    std::filesystem::path data_dir;
    // Empty stands for settings.json in the data folder, which need not exist.
    std::filesystem::path settings_file;
};

enum class DeviceType { Unknown = 0, Handheld = 1, Console = 2, Desktop = 3 };

// The machine that the game runs on, for the length of one run. One is alive at a time, and it is
// used from the main thread only.
class Device {
public:
    using UrlOpener = std::function<bool(const std::string& url)>;

    // Makes and locks the data folder, then reads the settings, the preferences and the device id.
    // Throws StartupError.
    explicit Device(const DeviceOptions& options = {});
    // Saves the preferences and waits up to two seconds for uploads under way.
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    static Device& Current();

    // Delivers the HTTP and advertising callbacks, saves changed preferences, and makes a data folder
    // deleted under the game again within a second. The main loop calls this once a frame with the frame's
    // duration.
    void Poll(float seconds);

    // Thirty-two random hexadecimal digits that stay the same for as long as the data folder lives.
    const std::string& Id() const { return id_; }
    DeviceType Type() const { return DeviceType::Desktop; }

    Reachability NetworkReachability() const;
    // Reports the given state in place of the machine's own; nullopt goes back to the machine's.
    void OverrideReachability(std::optional<Reachability> state) { reachability_override_ = state; }

    // A desktop has nothing to shake, so vibrations are only counted.
    void Vibrate() { ++vibration_count_; }
    int VibrationCount() const { return vibration_count_; }

    // A desktop grants every permission as soon as it is asked for.
    bool HasPermission(const std::string& name) const { return permissions_.contains(name); }
    void RequestPermission(const std::string& name) { permissions_.insert(name); }

    // Opens an http or https address in the player's browser, and refuses anything else.
    bool OpenUrl(const std::string& url);
    void SetUrlOpener(UrlOpener opener) { url_opener_ = std::move(opener); }

private:
    friend const std::filesystem::path& DataFolder();
    friend int TimesDataFolderRemade();
    friend bool IsDataFolderLost();
    friend GameSettings& Settings();
    friend Preferences& Prefs();
    friend HttpClient& Http();
    friend StandInAdvertising& StandInAds();
    friend AnalyticsSdk& Analytics();

    // Makes a data folder that has been deleted again, and saves the account, the settings file that the
    // game started with and the preferences there.
    void KeepFolder();

    std::filesystem::path data_folder_;
    std::unique_ptr<FolderLock> lock_;
    float seconds_until_check_ = 0;
    int times_remade_ = 0;
    // The data folder's settings.json as it was read at the start, where the settings came from there.
    std::optional<std::string> folder_settings_;
    GameSettings settings_;
    std::string id_;
    Preferences preferences_;
    float seconds_until_save_ = 0;
    HttpClient http_;
    StandInAdvertising advertising_;
    StandInAnalytics analytics_;
    std::optional<Reachability> reachability_override_;
    int vibration_count_ = 0;
    std::set<std::string> permissions_;
    UrlOpener url_opener_;
};

// The version of the game, such as "1.0.0".
std::string AppVersion();

// Hands the memory that the game has freed back to the system, which a phone needs for other apps.
// It takes a few milliseconds, so it belongs behind a loading view.
void ReturnFreeMemory();

// The parts of the current device.
const std::filesystem::path& DataFolder();
// How often the data folder has been deleted under the game and made again; each time, whatever the game
// holds in memory is to be saved there anew. The device saves its account and preferences itself.
int TimesDataFolderRemade();
// Whether the data folder has been moved away or replaced under the game, so that nothing is saved any more.
bool IsDataFolderLost();
GameSettings& Settings();
Preferences& Prefs();
HttpClient& Http();
AdvertisingSdk& Ads();
AnalyticsSdk& Analytics();
// What stands behind Ads() on a desktop, for whoever draws its card.
StandInAdvertising& StandInAds();

}  // namespace spinwright::platform
