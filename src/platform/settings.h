#pragma once

#include <filesystem>
#include <string>

namespace spinwright::platform {

// Which phone's way of loading and showing rewarded videos the game follows.
enum class AdPlatform { Android, Ios, None };

// How the edges of a frame are smoothed: by four samples a pixel, or by a pass over one sample a pixel,
// which a software renderer draws in little more than half the time. By default the renderer decides:
// the pass where it is a software one, the samples elsewhere.
enum class EdgeSmoothing { ByRenderer, Samples, Pass };

// Everything that differs between installations. Each member is a key of settings.json.
struct GameSettings {
    // The game server. With no host, the game runs a server of its own and fills in these four.
    std::string server_host;
    int server_port = 8080;
    // The texts around the signed values of a request, which the server must share.
    std::string sign_prefix;
    std::string sign_suffix;

    // The host, with an optional port, that serves the version manifest over HTTPS. May be empty.
    std::string resource_host;
    // A file of the certificates that HTTPS trusts. Empty stands for the system's.
    std::string ca_file;
    // A page that tells the time as "name=<Unix time>". May be empty.
    std::string time_service_url;

    // Written "android", "ios" or "none" in the file.
    AdPlatform ad_platform = AdPlatform::Android;
    std::string ad_slot_update_shop = "900000001";
    std::string ad_slot_fix_gyro = "900000002";
    std::string ad_slot_carve_again = "900000003";
    std::string ad_slot_open_box = "900000004";
    std::string ad_slot_get_box = "900000005";
    std::string ad_slot_rematch = "900000006";
    std::string ad_slot_recycle_gyro = "900000007";

    std::string analytics_app_key = "00000000000000000000000000000000";
    std::string analytics_channel_id = "desktop";

    // Written "auto", "samples" or "pass" in the file.
    EdgeSmoothing edge_smoothing = EdgeSmoothing::ByRenderer;
};

// The defaults with the file's keys laid over them; `bytes`, where given, receives the file as it was read.
// Throws StartupError for a file that is missing or malformed, or that holds an unknown key or a wrong value.
GameSettings ReadSettings(const std::filesystem::path& file, std::string* bytes = nullptr);

}  // namespace spinwright::platform
