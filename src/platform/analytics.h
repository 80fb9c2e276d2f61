#pragma once

#include <string>

namespace spinwright::platform {

// The install-attribution and analytics SDK as the game sees it.
class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;
    virtual void Initialise(const std::string& app_key, const std::string& channel_id) = 0;
    // Switches the SDK's own diagnostic lines on or off.
    virtual void SetLogging(bool enabled) = 0;
    virtual void SendEvent(const std::string& name) = 0;
};

// Writes each event to the log, as "Analytics event: <name>", and sends nothing anywhere.
class StandInAnalytics final : public AnalyticsSdk {
public:
    void Initialise(const std::string& app_key, const std::string& channel_id) override;
    void SetLogging(bool) override {}
    void SendEvent(const std::string& name) override;
};

}  // namespace spinwright::platform
