#pragma once

#include <string>

#include "data/records/info_base.h"
#include "data/tables/rows.h"

// The records of the shop, the battle history, the sign-in calendar and the season rewards.
namespace spinwright {

// One offer of the shop.
struct UserShopInfo : InfoBase {
    void ListFields(platform::FieldList& fields) override;

    int Count = 1;
    int Gold = 0;
    // A skin, design or glue row, as its `type` says.
    std::shared_ptr<PropInfoBase> propInfoBase;
};

struct UserShopAllInfos : InfoList<UserShopInfo> {
    void ListFields(platform::FieldList& fields) override;

    std::string LastUpdateShopDateTime;
};

// One ladder battle as its owner saw it.
struct UserBattleRecordInfo : InfoBase {
    void ListFields(platform::FieldList& fields) override;

    std::string Time;
    // The opponent's nickname.
    std::string E_Name;
    // The number of an AllEnum::WinnerType, with the owner as Player.
    int Winner = 0;
    // The owner's ladder score before the battle, and its change.
    int Score = 0;
    int AddScore = 0;
};

// Oldest first.
struct UserBattleRecordAllInfos : InfoList<UserBattleRecordInfo> {
    static constexpr std::size_t MaxCount = 50;

    // Appends the record, dropping the oldest one from a full list.
    void Add(std::shared_ptr<UserBattleRecordInfo> record);
};

// One day's gift in the sign-in calendar.
struct GiftInfo : platform::Record {
    void ListFields(platform::FieldList& fields) override;

    int Day = 0;
    // Whether the gift has been taken.
    bool haveAccess = false;
    AllEnum::GiftType type = AllEnum::GiftType::Null;
    int Count = 1;
    int Gold = 0;
    std::shared_ptr<GyroSkinBaseInfo> skinInfo;
    std::shared_ptr<GyroDesignBaseInfo> designInfo;
};

struct UserSignInInfo : platform::Record {
    void ListFields(platform::FieldList& fields) override;

    int WeeksOrders = 1;
    // Whether today's gift has been taken.
    bool getAward = false;
    bool firstWeek = true;
    // The day whose gift comes next; 8 after the seventh.
    int currentDay = 1;
    std::string LastSignInDate;
    std::vector<std::shared_ptr<GiftInfo>> giftInfos;
};

// Which one-off rewards have been claimed.
struct UserDefineInfo : platform::Record {
    void ListFields(platform::FieldList& fields) override;

    // The first season.
    bool S1_Skin_3001 = false, S1_Skin_3002 = false, S1_Skin_3003 = false;
    bool S1_Design_3001 = false, S1_Design_3002 = false, S1_Design_3003 = false;
    // Tasks 7 to 15.
    bool S2_Skin_1 = false, S2_Skin_2 = false, S2_Skin_3 = false;
    bool S2_Skin_4 = false, S2_Skin_5 = false, S2_Skin_6 = false;
    bool S2_Design_3004 = false, S2_Design_3005 = false, S2_Design_3006 = false;
    // Tasks 1 to 6.
    bool iOS_Task_1 = false, iOS_Task_2 = false, iOS_Task_3 = false;
    bool iOS_Task_4 = false, iOS_Task_5 = false, iOS_Task_6 = false;
};

}  // namespace spinwright
