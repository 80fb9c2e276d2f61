/*
 * Uploads and downloads the owned gyros, the id list first and then gyro by gyro. In a download,
 * UpdateData turns the received list into distinct ids, LoadArrayInfo requests them, and
 * UpdateSingleInfo gathers the answers in a shared Download and replaces the store's list at the
 * last one. Uploads read the store when they run, not when they were asked for.
 */
#include "data/sync/user_gyro_info_server.h"

#include <map>
#include <set>

#include "data/client/server_data_manager.h"
#include "data/stores/user_data_root.h"

namespace spinwright {
namespace {

// Gyros are fetched this many at a time, until only a few are left.
constexpr std::size_t kBatchSize = 4;
constexpr std::size_t kFewestToBatch = 6;
// Far more than anyone carves. A longer list is damage, and fetching it all would hold the login for minutes.
constexpr std::size_t kMostGyros = 1000;

UserGyroData& Store() {
    return UserDataRoot::Instance().GetUserGyroData();
}

std::string IdListJson() {
    return platform::ToJson(ListInfos(*Store().GetInfos()));
}

}  // namespace

// Shared by the callbacks of one download. `answers` also counts replies that gave no gyro, and
// the map keeps the gyros in the ascending id order that the store's list has.
struct UserGyroInfoServer::Download {
    std::vector<int> ids;
    std::size_t answers = 0;
    std::map<int, std::shared_ptr<UserGyroInfo>> gyros;
};

ListInfos::ListInfos(const UserGyroAllInfos& gyros) : Count(static_cast<int>(gyros.InfosList.size())) {
    for (const auto& gyro : gyros.InfosList) ItemIdList.push_back(gyro->ID);
}

void ListInfos::ListFields(platform::FieldList& fields) {
    fields.Add("Count", Count);
    fields.Add("ItemIdList", ItemIdList);
}

void UserGyroInfoServer::SaveData() {
    StartTask(SaveArrayInfo(false));
}

void UserGyroInfoServer::ClearData() {
    ServerInfoBase::ClearData();
    StartTask(SaveArrayInfo(true));
}

void UserGyroInfoServer::SaveInfo(const UserGyroInfo& gyro, bool is_removed) {
    SaveDataToServer(KeyOf(gyro.ID), is_removed ? "" : platform::ToJson(gyro));
    SaveDataToServer(keyName, IdListJson());
}

void UserGyroInfoServer::SaveInfo(int id) {
    if (const auto gyro = Store().GetInfoById(id)) SaveInfo(*gyro);
}

Task UserGyroInfoServer::SaveArrayInfo(bool is_clear) {
    // Holding the pointer keeps this list alive across the waits, even if the store takes another
    // record meanwhile.
    const std::shared_ptr<UserGyroAllInfos> gyros = Store().GetInfos();
    Task upload = ServerDataManager::SaveDataToServer(keyName, IdListJson());
    co_await upload;
    // By index, since the list may change between uploads.
    for (std::size_t i = 0; i < gyros->InfosList.size(); ++i) {
        // Taken anew in each round and not used after the wait, when the gyro may be gone.
        const UserGyroInfo& gyro = *gyros->InfosList[i];
        std::string content;
        if (!is_clear) content = platform::ToJson(gyro);
        upload = ServerDataManager::SaveDataToServer(KeyOf(gyro.ID), content);
        co_await upload;
    }
}

void UserGyroInfoServer::UpdateData(const platform::Json& value) {
    const auto list = ReadReceived<ListInfos>(value);
    // An empty list from the server leaves the local gyros as they are.
    if (!list || list->Count <= 0) return;
    std::vector<int> ids;
    std::set<int> seen;
    for (const int id : list->ItemIdList) {
        // Drops repeats but keeps the order, so 5, 3, 5 gives 5, 3.
        if (id != UserInfo::kNoGyro && seen.insert(id).second) ids.push_back(id);
    }
    if (ids.size() > kMostGyros) {
        Log::Warning("The server's list names {} gyros, of which the first {} are fetched", ids.size(),
                     kMostGyros);
        ids.resize(kMostGyros);
    }
    if (!ids.empty()) StartTask(LoadArrayInfo(std::make_shared<Download>(Download{std::move(ids)})));
}

Task UserGyroInfoServer::LoadArrayInfo(std::shared_ptr<Download> download) {
    const std::vector<int>& ids = download->ids;
    const auto fetch = [&](int id) {
        return ServerDataManager::GetDataFromServer(KeyOf(id), [download, id](const platform::Json& value) {
            UpdateSingleInfo(*download, id, value);
        });
    };
    for (std::size_t next = 0; next < ids.size();) {
        // Ten ids go as 4, 4, 1, 1: ten and then six are left, both enough for a batch, and then
        // two, which go singly. Five ids all go singly.
        const std::size_t batch = ids.size() - next >= kFewestToBatch ? kBatchSize : 1;
        // Only the last request of a batch is awaited. The others may still be open when the next
        // batch starts, so the end of this loop does not mean that all answers are in.
        for (std::size_t i = 1; i < batch; ++i) StartTask(fetch(ids[next++]));
        const Task last = fetch(ids[next++]);
        co_await last;
    }
}

void UserGyroInfoServer::UpdateSingleInfo(Download& download, int id, const platform::Json& value) {
    if (value.IsNull()) Log::Error("info is null : {}", value.Dump());
    auto gyro = ReadGyro(value);
    // An answer that is unreadable, unsound or for another id falls back on the local gyro.
    // Without one, the id is left out of the new list but still counted, as the download could not
    // finish otherwise.
    if (!gyro || gyro->ID != id) gyro = Store().GetInfos()->Find(id);
    if (gyro) download.gyros[id] = gyro;
    if (++download.answers < download.ids.size()) return;

    // Local gyros that the server's list did not name are not carried over.
    const auto gathered = std::make_shared<UserGyroAllInfos>();
    for (const auto& entry : download.gyros) gathered->InfosList.push_back(entry.second);
    Store().UpdateInfos(gathered);
}

}  // namespace spinwright
