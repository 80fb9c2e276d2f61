/*
 * Asks the platform which network the device uses at each call, logs the answer, and counts mobile
 * data and WiFi alike as reachable, without contacting any server.
 */
#include "data/client/network_tool.h"

#include "platform/device.h"

namespace spinwright {

bool NetworkTool::IsNetworkReachability() const {
    using platform::Reachability;
    const Reachability state = platform::Device::Current().NetworkReachability();
    switch (state) {
        case Reachability::CarrierData: Log::Info("当前使用的是移动网络"); break;
        case Reachability::LocalNetwork: Log::Info("当前使用的是：WiFi"); break;
        case Reachability::None: Log::Info("当前没有联网，请您先联网后再进行操作！"); break;
    }
    return state != Reachability::None;
}

}  // namespace spinwright
