#pragma once

#include "data/records/progress.h"
#include "data/records/user_gyro_info.h"
#include "data/records/user_info.h"
#include "data/stores/local_store.h"

// The ten stores of the player. Gyros, designs, skins and glue are listed by ascending id. No operation
// here saves or uploads anything.
namespace spinwright {

struct UserData : LocalStore<UserInfo> {
    UserData();
};

struct UserSignInData : LocalStore<UserSignInInfo> {
    UserSignInData();
};

struct UserDefineData : LocalStore<UserDefineInfo> {
    UserDefineData();
};

struct UserGyroData : ListStore<UserGyroAllInfos> {
    UserGyroData();
    // Null, with a warning, for an id that is not owned and while the list has not been read.
    Entry GetInfoById(int id, AllEnum::GyroType type = AllEnum::GyroType::Player) const;
    // Refuses, with a toast, a gyro whose id is taken.
    bool AddToList(Entry gyro) { return AddUnique(std::move(gyro), "陀螺ID重复"); }
};

struct UserGyroDesignData : ListStore<UserGyroDesignAllInfos> {
    UserGyroDesignData();
    using ListStore::GetInfoById;
    bool haveDesign(int id) const { return Find(id) != nullptr; }
    // Refuses, with a toast, a design that is owned.
    bool AddToList(Entry design) { return AddUnique(std::move(design), "同样的图纸不可以重复获取"); }
};

// The default skin is added at most once, and is never counted up or down.
struct UserGyroSkinData : CountedStore<UserGyroSkinAllInfos> {
    UserGyroSkinData();
    bool AddToList(Entry target, int count);
    void RemoveToList(const Entry& target);
};

struct UserGlueData : CountedStore<UserGlueAllInfos> {
    UserGlueData();
    int GetInfoCount(int id) const;
    using CountedStore::RemoveToList;
    void RemoveToList(const Entry& target) { RemoveToList(target->ID); }
};

// In the order in which the boxes were granted.
struct UserTreasureBoxData : ListStore<UserTreasureBoxInfos> {
    UserTreasureBoxData();
};

struct UserShopData : ListStore<UserShopAllInfos> {
    UserShopData();
    using ListStore::GetInfoById;
};

struct UserBattleData : ListStore<UserBattleRecordAllInfos> {
    UserBattleData();
    // Drops the oldest record from a full list.
    bool AddToList(Entry record);
};

}  // namespace spinwright
