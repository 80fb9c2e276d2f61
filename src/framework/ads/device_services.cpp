/*
 * Passes device matters on to the platform layer: analytics start-up, the device id and permission
 * requests. The permission functions share one list and one index, which PerRun holds.
 */
#include "framework/ads/device_services.h"

#include "framework/ads/sdk_const_define.h"
#include "framework/core/seams.h"
#include "framework/core/wait_time_manager.h"
#include "platform/log.h"

namespace spinwright {

void AnalyticsStarter::OnFirstFrame() {
    // With no advertising platform, analytics is not initialised either.
    if (platform::Settings().ad_platform == platform::AdPlatform::None) return;
    platform::Analytics().Initialise(SdkConstDefine::APPKEY(), SdkConstDefine::CHANNELID());
    platform::Analytics().SetLogging(false);
}

void iOSHolder::GetUUID(const std::string& uid) {
    Log::Info("GetUUID = {}", uid);
    Seams::Get().device_id_arrived(uid);
}

namespace AndroidPermissionMsg {
namespace {

struct Requests {
    std::vector<std::string> names;
    std::size_t index = 0;
};

}  // namespace

std::vector<std::string>& permissionList() {
    return PerRun<Requests>().names;
}

void StartCheckPermission() {
    platform::Device& device = platform::Device::Current();
    for (const std::string& name : permissionList()) {
        if (!device.HasPermission(name)) device.RequestPermission(name);
        Log::Info("申请权限 {}", name);
    }
}

void Get(const std::string& name, float delay) {
    platform::Device& device = platform::Device::Current();
    if (!device.HasPermission(name)) {
        Log::Info("before {}", name);
        device.RequestPermission(name);
        Log::Info("after {}", name);
        // Does not hold up the rest of the list, which goes on below. The name is captured by
        // value because the caller's string may be gone after the delay.
        WaitTimeManager::WaitTime(delay, [name, delay] { Get(name, delay); });
    }
    Requests& requests = PerRun<Requests>();
    // The index starts at 0 and moves on before each call, so a list of three goes on with entries
    // 1 and 2. Adding 1 on the left, instead of subtracting from size(), keeps an empty list from
    // wrapping round.
    if (requests.index + 1 < requests.names.size()) Get(requests.names[++requests.index], delay);
}

}  // namespace AndroidPermissionMsg
}  // namespace spinwright
