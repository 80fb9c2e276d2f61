#pragma once

#include "framework/core/singleton.h"

namespace spinwright {

class NetworkTool : public Singleton<NetworkTool> {
public:
    // Whether the device has a network. It says nothing of whether a server answers.
    bool IsNetworkReachability() const;
};

}  // namespace spinwright
