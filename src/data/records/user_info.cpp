/*
 * Holds the parts of the player's profile that need more than a plain field: the masked gold, the
 * device ID, the counts of owned things, the log output and the field list. Gold is the amount
 * XORed with curGoldKey, so the two fields belong together and must change together. The counts
 * are read from the lists under UserDataRoot at each call and are not stored here.
 */
#include "data/records/user_info.h"

#include "data/client/fatal_dialog.h"
#include "data/stores/user_data_root.h"

namespace spinwright {

// The dialog does not replace the result: if ShowFatalDialog returns, the caller receives the
// empty string.
const std::string& UserInfo::DeviceID() const {
    if (deviceID.empty()) ShowFatalDialog("UID 获取失败,请尝试重新启动应用，或联系管理员");
    return deviceID;
}

void UserInfo::SetCurGold(int amount) {
    // A new key for every amount, so that a memory scanner can follow neither field.
    curGoldKey = static_cast<int>(static_cast<unsigned>(curGoldKey) * 1664525u + 1013904223u);
    // XORing the two fields gives the amount back. From a key of 0, an amount of 100 makes the key
    // 1013904223 and Gold 1013904187. The key is computed as unsigned because that wraps on
    // overflow, where signed arithmetic would be undefined.
    Gold = amount ^ curGoldKey;
}

// GetInfos is dereferenced unchecked here and in the next three methods, so the lists must exist
// before any of them is called.
int UserInfo::GyroAmout() const {
    return static_cast<int>(UserDataRoot::Instance().GetUserGyroData().GetInfos()->InfosList.size());
}

// Counts entries, not copies: a skin whose Count is 3 adds 1.
int UserInfo::SkinAmount() const {
    return static_cast<int>(UserDataRoot::Instance().GetUserGyroSkinData().GetInfos()->InfosList.size());
}

int UserInfo::DesignAmount() const {
    return static_cast<int>(UserDataRoot::Instance().GetUserGyroDesignData().GetInfos()->InfosList.size());
}

int UserInfo::TreasureBoxAmount() const {
    return static_cast<int>(UserDataRoot::Instance().GetUserTreasureBoxData().GetInfos()->InfosList.size());
}

// Reads the deviceID field directly, so an empty one prints as blank without opening the dialog.
// The four amounts need the stores of UserDataRoot.
void UserInfo::PrintUserInfo() const {
    Log::Info(
        "新手引导 : {}\nUID : {}\n昵称 : {}\n阵容 : {} {} {}\n语言 : {}\n金币 : {}\n钻石 : {}\n可开宝箱 : "
        "{}\n"
        "陀螺 : {}\n材质 : {}\n图纸 : {}\n创建 : {}\n离开 : {}\n登录 : {}\n版本 : {}\n设备 : {}\n屏幕 : "
        "{}x{}",
        IsBeginnerGuidance, deviceID, NickName, GyroMain, GyroVice_1, GyroVice_2, NameOf(Language), CurGold(),
        Diamond, CanOpenBoxAmount, GyroAmout(), SkinAmount(), DesignAmount(), CreateDate, LastLeaveDate,
        LastLoginDate, GameVersion, deviceID, ScreenWidth, ScreenHeight);
}

void UserInfo::ListFields(platform::FieldList& fields) {
    fields.Add("NickName", NickName);
    fields.Add("HeadIconId", HeadIconId);
    fields.Add("GyroMain", GyroMain);
    fields.Add("GyroVice_1", GyroVice_1);
    fields.Add("GyroVice_2", GyroVice_2);
    fields.Add("FightManifesto", FightManifesto);
    fields.Add("Language", Language);
    fields.Add("IsBeginnerGuidance", IsBeginnerGuidance);
    fields.Add("IsFirstLogin", IsFirstLogin);
    // JSON carries the plain amount and no key. On reading, the local variable receives that
    // amount and SetCurGold masks it under a new key; on writing, the fields stay untouched.
    if (fields.IsJson()) {
        int plain_gold = CurGold();
        fields.Add("Gold", plain_gold);
        if (fields.IsReading()) SetCurGold(plain_gold);
    } else {
        // Outside JSON the masked value is listed as it stands, so its key has to go with it;
        // without the key the amount could not be recovered.
        fields.Add("Gold", Gold);
        fields.Add("curGoldKey", curGoldKey);
    }
    fields.Add("Diamond", Diamond);
    fields.Add("CanOpenBoxAmount", CanOpenBoxAmount);
    fields.Add("CreateDate", CreateDate);
    fields.Add("LastLoginDate", LastLoginDate);
    fields.Add("LastLeaveDate", LastLeaveDate);
    fields.Add("GameTimeDay", GameTimeDay);
    fields.Add("SignInDay", SignInDay);
    fields.Add("GameVersion", GameVersion);
    fields.Add("UserOrigin", UserOrigin);
    fields.Add("deviceID", deviceID);
    fields.Add("MobileType", MobileType);
    fields.Add("MobileTypeInt", MobileTypeInt);
    fields.Add("Platform", Platform);
    fields.Add("ScreenWidth", ScreenWidth);
    fields.Add("ScreenHeight", ScreenHeight);
    fields.Add("IPv4", IPv4);
    fields.Add("IPv6", IPv6);
    fields.Add("LookAdsTime", LookAdsTime);
    fields.Add("Grade", Grade);
    fields.Add("CurrentMaxScore", CurrentMaxScore);
    fields.Add("CurrentMaxLevel", CurrentMaxLevel);
    fields.Add("LastIntoLevel", LastIntoLevel);
    fields.Add("LadderVictory", LadderVictory);
    fields.Add("LadderDefeat", LadderDefeat);
    fields.Add("MeleeVictory", MeleeVictory);
    fields.Add("MeleeDefeat", MeleeDefeat);
}

}  // namespace spinwright
