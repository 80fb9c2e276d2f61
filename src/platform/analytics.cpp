/*
 * Logs the channel at the start and then the name of each event; the app key is left out of the
 * log.
 */
#include "platform/analytics.h"

#include "platform/log.h"

namespace spinwright::platform {

void StandInAnalytics::Initialise(const std::string&, const std::string& channel_id) {
    Log::Info("Analytics started for the channel {}", channel_id);
}

void StandInAnalytics::SendEvent(const std::string& name) {
    Log::Info("Analytics event: {}", name);
}

}  // namespace spinwright::platform
