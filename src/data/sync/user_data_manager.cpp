#include "data/sync/user_data_manager.h"

#include <type_traits>

#include "data/client/server_data_manager.h"
#include "data/client/time_tool.h"
#include "data/sync/server_data_root.h"
#include "engine/core/screen.h"
#include "engine/engine.h"
#include "framework/core/event_center.h"
#include "framework/tools/small_tools.h"
#include "platform/device.h"
#include "platform/files.h"

namespace spinwright {
namespace {

constexpr int kDailyBoxUnlocks = 10;
constexpr std::array kFirstDesigns = {1, 2, 3};

// The stores that a deletion empties, each with the record that it held before.
struct HeldPlayer {
    std::shared_ptr<UserInfo> profile;
    std::shared_ptr<UserSignInInfo> sign_in;
    std::shared_ptr<UserGyroAllInfos> gyros;
    std::shared_ptr<UserGyroSkinAllInfos> skins;
    std::shared_ptr<UserGyroDesignAllInfos> designs;
    std::shared_ptr<UserTreasureBoxInfos> boxes;
    std::shared_ptr<UserShopAllInfos> shop;
};

// Visits each store that a deletion empties with its slot in HeldPlayer.
template <class Visit>
void ForEachDeleted(UserDataRoot& stores, HeldPlayer& held, Visit visit) {
    visit(stores.GetUserData(), held.profile);
    visit(stores.GetUserSignInData(), held.sign_in);
    visit(stores.GetUserGyroData(), held.gyros);
    visit(stores.GetUserGyroSkinData(), held.skins);
    visit(stores.GetUserGyroDesignData(), held.designs);
    visit(stores.GetUserTreasureBoxData(), held.boxes);
    visit(stores.GetUserShopData(), held.shop);
}

// Empties the stores and saves them. False when that cannot be done; the player has been told, and is kept
// whole in memory and, as far as the disk allows, in the files: a store that has saved its empty record
// before another failed gets the player's back.
bool SaveNoPlayer(UserDataRoot& stores) {
    HeldPlayer held;
    try {
        // Every store is read before any is emptied, so that one that cannot be read changes nothing.
        ForEachDeleted(stores, held, [](auto& store, auto& record) { record = store.GetInfo(); });
    } catch (const platform::FileError&) {
        // A store that had never been read, in a folder that has become unusable.
        return false;
    }
    ForEachDeleted(stores, held, [](auto& store, auto& record) {
        store.UpdateInfos(std::make_shared<typename std::decay_t<decltype(*record)>>());
    });
    if (stores.SaveAllData()) return true;
    ForEachDeleted(stores, held, [](auto& store, auto& record) { store.UpdateInfos(record); });
    stores.SaveAllData();
    return false;
}

}  // namespace

void UserDataManager::LoadAllDatas() {
    SetDiviceID();
    if (std::exchange(LocalProfile().IsFirstLogin, false)) FirstLoginInit();
}

void UserDataManager::SetDiviceID() {
    LocalProfile().SetDeviceID(platform::Device::Current().Id());
}

void UserDataManager::FirstLoginInit() {
    // The lists may have outlived a profile that was lost.
    UserGyroSkinData& skins = UserDataRoot::Instance().GetUserGyroSkinData();
    skins.AddToList(std::make_shared<UserGyroSkinInfo>(UserGyroSkinInfo::kDefaultId), 1);
    skins.GetInfoById(UserGyroSkinInfo::kDefaultId)->Count = UserGyroSkinInfo::kUnlimited;
    UserGyroDesignData& designs = UserDataRoot::Instance().GetUserGyroDesignData();
    for (const int id : kFirstDesigns) {
        if (!designs.GetInfos()->Find(id)) designs.AddToList(std::make_shared<UserGyroDesignInfo>(id));
    }
    Log::Info("玩家首次登录游戏");

    UserInfo& profile = LocalProfile();
    profile.NickName = "游 客";
    profile.HeadIconId = "null";
    profile.GyroMain = profile.GyroVice_1 = profile.GyroVice_2 = UserInfo::kNoGyro;
    profile.FightManifesto.clear();
    profile.Language = AllEnum::LanuageType::Chinese;
    profile.SetCurGold(0);
    profile.CanOpenBoxAmount = kDailyBoxUnlocks;
    profile.CreateDate = TimeTool::GetFormatTimeServer();
    profile.CurrentMaxLevel = profile.LastIntoLevel = -1;
    profile.LadderVictory = profile.LadderDefeat = profile.MeleeVictory = profile.MeleeDefeat = 0;
}

void UserDataManager::LoadServerData(std::function<void()> on_failure) {
    Log::Info("==========================Server Data==========");
    ServerDataManager::Instance().AsynUserDataFromServer(std::move(on_failure));
}

void UserDataManager::EachLoginInit() {
    UserInfo& profile = LocalProfile();
    if (!TimeTool::IsSameDay(profile.LastLoginDate)) {
        profile.LastLoginDate = TimeTool::GetFormatTimeServer();
        Log::Info("不是同一天,宝箱开启次数清空");
        profile.CanOpenBoxAmount = kDailyBoxUnlocks;
        ++profile.GameTimeDay;
    }
    InitDeviceInfo();
    SetDiviceID();
    ServerDataRoot::Instance().GetUserData().SaveData();
}

void UserDataManager::InitDeviceInfo() {
    UserInfo& profile = LocalProfile();
    profile.IPv4 = GetDeviceInfo::GetIP(ADDRESSFAM::IPv4);
    profile.IPv6 = GetDeviceInfo::GetIP(ADDRESSFAM::IPv6);
    profile.GameVersion = platform::AppVersion();
    profile.MobileTypeInt = static_cast<int>(platform::Device::Current().Type());
    profile.ScreenHeight = Screen::Height();
    profile.ScreenWidth = Screen::Width();
}

void UserDataManager::SaveAllDatas() {
    UserDataRoot::Instance().SaveAllData();
    ServerDataManager::Instance().SaveAllData();
}

void UserDataManager::ClearAllData(std::function<void()> on_failure) {
    if (std::exchange(is_deleting_, true)) return;
    Log::Info("=========开始清空数据=========");
    on_deletion_failure_ = std::move(on_failure);
    EventCenter::AddListener(EventCode::WEB_LOADING_DATA_COMPLETE, this, &UserDataManager::ClearDataResponse);
    ServerDataManager::Instance().ClearAllData(WhileAlive(this, [this] {
        StopAwaitingDeletion();
        if (on_deletion_failure_) on_deletion_failure_();
    }));
}

void UserDataManager::StopAwaitingDeletion() {
    if (!std::exchange(is_deleting_, false)) return;
    EventCenter::RemoveListener(EventCode::WEB_LOADING_DATA_COMPLETE, this,
                                &UserDataManager::ClearDataResponse);
}

void UserDataManager::ClearDataResponse(bool) {
    StopAwaitingDeletion();
    UserDataRoot& stores = UserDataRoot::Instance();
    if (!SaveNoPlayer(stores)) {
        // The player stays as the game has shown them; the next login registers them anew.
        Log::Warning("The deleted player could not be saved, and is kept");
        if (on_deletion_failure_) on_deletion_failure_();
        return;
    }
    Log::Info("=========数据清除完毕=========");
    ExitGame();
}

void UserDataManager::ExitGame() {
    Log::Info("========= 退出游戏 =========");
    Application::Quit();
}

}  // namespace spinwright
