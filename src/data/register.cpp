#include "data/register.h"

#include "data/client/outbox.h"
#include "data/sync/server_data_root.h"
#include "framework/core/seams.h"

namespace spinwright {

void RegisterData() {
    Seams& seams = Seams::Get();
    seams.save_stores = [] { UserDataRoot::Instance().SaveAllData(); };
    seams.device_id_arrived = [](const std::string& id) { LocalProfile().SetDeviceID(id); };
    seams.video_watched = [] {
        ++LocalProfile().LookAdsTime;
        UserDataRoot::Instance().GetUserData().SaveInfos();
        ServerDataRoot::Instance().GetUserData().SaveData();
    };
    seams.root_services.push_back([](SceneObject& root) { root.AddChild("Outbox").Add<OutboxCourier>(); });
}

}  // namespace spinwright
