#pragma once

#include <string>

#include "framework/constants/all_enum.h"
#include "platform/records/record.h"

namespace spinwright {

// A player's profile. Its dates are server times in TimeTool::kDateFormat.
class UserInfo : public platform::Record {
public:
    static constexpr int kNoGyro = -1;

    // The id that the server knows the player by. While there is none, every read shows a fatal dialog.
    const std::string& DeviceID() const;
    const std::string& UID() const { return DeviceID(); }
    // The same, empty and without the dialog while the device has not given it yet.
    const std::string& KnownUID() const { return deviceID; }
    void SetDeviceID(std::string id) { deviceID = std::move(id); }

    int CurGold() const { return Gold ^ curGoldKey; }
    void SetCurGold(int amount);

    // The lengths of the local player's lists.
    int GyroAmout() const;
    int SkinAmount() const;
    int DesignAmount() const;
    int TreasureBoxAmount() const;

    void PrintUserInfo() const;
    void ListFields(platform::FieldList& fields) override;

    std::string NickName;
    std::string HeadIconId;
    // The ids of the gyros on the three stands.
    int GyroMain = kNoGyro;
    int GyroVice_1 = kNoGyro;
    int GyroVice_2 = kNoGyro;
    std::string FightManifesto;
    AllEnum::LanuageType Language = AllEnum::LanuageType::Chinese;
    // True until the tutorial has been finished.
    bool IsBeginnerGuidance = true;
    bool IsFirstLogin = true;
    // The box unlocks left today.
    int CanOpenBoxAmount = 0;
    // The rewarded videos watched to their end.
    int LookAdsTime = 0;
    // Brawls won and lost. The ladder's figures are kept by the server.
    int MeleeVictory = 0;
    int MeleeDefeat = 0;

    std::string CreateDate;
    // The first login of the latest day played, and the number of such days.
    std::string LastLoginDate;
    int GameTimeDay = 0;

    // The device at the last login.
    std::string GameVersion;
    int MobileTypeInt = 0;
    int ScreenWidth = 0;
    int ScreenHeight = 0;
    std::string IPv4;
    std::string IPv6;

    // These belong to the saved and sent forms, but no rule reads them.
    int Diamond = 0;
    std::string LastLeaveDate;
    int SignInDay = 0;
    std::string UserOrigin;
    std::string MobileType;
    std::string Platform;
    int Grade = 1;
    int CurrentMaxScore = 0;
    int CurrentMaxLevel = 0;
    int LastIntoLevel = 0;
    int LadderVictory = 0;
    int LadderDefeat = 0;

private:
    // The gold is masked against memory editing. Only the JSON form carries the plain amount.
    int Gold = 0;
    int curGoldKey = 0;
    std::string deviceID;
};

}  // namespace spinwright
