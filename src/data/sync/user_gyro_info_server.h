#pragma once

#include "data/sync/server_info.h"
#include "framework/constants/names.h"

namespace spinwright {

// The ids of a list that is stored one key per element.
struct ListInfos : platform::Record {
    ListInfos() = default;
    explicit ListInfos(const UserGyroAllInfos& gyros);
    void ListFields(platform::FieldList& fields) override;

    int Count = 0;
    std::vector<int> ItemIdList;
};

// Mirrors the owned gyros: their ids under one key, and each gyro under a key of its own. A download
// replaces the local list only once every gyro has been answered for.
class UserGyroInfoServer : public ServerInfoBase {
public:
    UserGyroInfoServer() : ServerInfoBase(ServerKey::UserGyroInfo) {}

    void SaveData() override;
    void ClearData() override;

    // These upload one gyro's key and the list of ids, so change the local list first.
    void SaveInfo(const UserGyroInfo& gyro, bool is_removed = false);
    void RemoveInfo(const UserGyroInfo& gyro) { SaveInfo(gyro, true); }
    // Does nothing for an id that is not owned.
    void SaveInfo(int id);

private:
    struct Download;

    void UpdateData(const platform::Json& value) override;
    static std::string KeyOf(int id) { return ServerKey::GyroOf(id); }
    Task SaveArrayInfo(bool is_clear);
    Task LoadArrayInfo(std::shared_ptr<Download> download);
    static void UpdateSingleInfo(Download& download, int id, const platform::Json& value);
};

}  // namespace spinwright
