#pragma once

#include "framework/core/singleton.h"

namespace spinwright {

// The player as a whole: first-login defaults, the login merge, the daily update and the deletion.
// Creating it gives the profile its device id, so ask for it before sending the login request.
class UserDataManager : public MMOSingleton<UserDataManager> {
public:
    // Sets the device id, and gives a new profile its defaults.
    void LoadAllDatas();
    void SetDiviceID();
    // Merges with the server behind the loading view. WEB_LOADING_DATA_COMPLETE follows once every
    // record has been answered for; after a failure there is a red toast, `on_failure` and no event.
    void LoadServerData(std::function<void()> on_failure = {});
    // The daily update and the device's details; uploads the profile.
    void EachLoginInit();
    // Saves every store and uploads every record.
    void SaveAllDatas();
    // Deletes the player on the server and then on the device, and quits. A failure, on the server or
    // of the local save, keeps the local records and calls `on_failure`.
    void ClearAllData(std::function<void()> on_failure = {});
    void ExitGame();

private:
    void OnCreate() override { LoadAllDatas(); }
    void OnDestroy() override { StopAwaitingDeletion(); }

    void FirstLoginInit();
    void InitDeviceInfo();
    void ClearDataResponse(bool);
    void StopAwaitingDeletion();

    bool is_deleting_ = false;
    std::function<void()> on_deletion_failure_;
};

}  // namespace spinwright
