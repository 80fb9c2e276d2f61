/*
 * Starts the requests of one record key as tasks of its component, which is what lets CloseConnect
 * drop their replies by stopping all tasks.
 */
#include "data/sync/server_info.h"

#include "data/client/server_data_manager.h"

namespace spinwright {

void ServerInfoBase::LoadData() {
    StartTask(ServerDataManager::GetDataFromServer(keyName, [this](const platform::Json& value) {
        if (value.IsNull()) {
            SaveData();
        } else {
            UpdateData(value);
        }
    }));
}

void ServerInfoBase::SaveDataToServer(const std::string& key, const std::string& content) {
    StartTask(ServerDataManager::SaveDataToServer(key, content));
}

}  // namespace spinwright
