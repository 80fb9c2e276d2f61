#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

// The small device integrations that come with the two SDKs.
namespace spinwright {

// Starts the analytics SDK on a phone. Screens send their events to platform::Analytics() directly.
class AnalyticsStarter : public Component {
    void OnFirstFrame() override;
};

// Receives the device id from native iOS code.
class iOSHolder : public Component {
public:
    void GetUUID(const std::string& uid);
};

namespace AndroidPermissionMsg {

std::vector<std::string>& permissionList();
// Asks for each listed permission that is not granted yet.
void StartCheckPermission();
// Asks for the permission again after each delay until it is granted, and goes on with the rest of the list.
void Get(const std::string& name, float delay);

}  // namespace AndroidPermissionMsg
}  // namespace spinwright
