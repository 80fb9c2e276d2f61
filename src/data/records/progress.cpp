/*
 * Lists the fields under which the shop, battle, sign-in and reward records are stored, and keeps
 * the battle history bounded. Records built on InfoBase or InfoList call the base's ListFields
 * first, which puts the ID or the entries ahead of their own fields.
 */
#include "data/records/progress.h"

namespace spinwright {

void UserShopInfo::ListFields(platform::FieldList& fields) {
    InfoBase::ListFields(fields);
    fields.Add("Count", Count);
    fields.Add("Gold", Gold);
    // The pointer is declared with the base type, so the template arguments name the row types it
    // may hold. A further kind of offer has to be named here too.
    fields.Add<GyroSkinBaseInfo, GyroDesignBaseInfo, GlueBaseInfo>("propInfoBase", propInfoBase);
}

void UserShopAllInfos::ListFields(platform::FieldList& fields) {
    // Inside the class, InfoList alone names the base with its template argument already fixed.
    InfoList::ListFields(fields);
    fields.Add("LastUpdateShopDateTime", LastUpdateShopDateTime);
}

void UserBattleRecordInfo::ListFields(platform::FieldList& fields) {
    InfoBase::ListFields(fields);
    fields.Add("Time", Time);
    fields.Add("E_Name", E_Name);
    fields.Add("Winner", Winner);
    fields.Add("Score", Score);
    fields.Add("AddScore", AddScore);
}

void UserBattleRecordAllInfos::Add(std::shared_ptr<UserBattleRecordInfo> record) {
    // With 50 entries the front one goes and the new one makes 50 again. One entry at most is
    // removed per call, so a list loaded with 60 stays at 60. The record must not be null, since
    // Find dereferences the entries.
    if (InfosList.size() >= MaxCount) InfosList.erase(InfosList.begin());
    InfosList.push_back(std::move(record));
}

void GiftInfo::ListFields(platform::FieldList& fields) {
    fields.Add("Day", Day);
    fields.Add("haveAccess", haveAccess);
    fields.Add("type", type);
    fields.Add("Count", Count);
    fields.Add("Gold", Gold);
    fields.Add("skinInfo", skinInfo);
    fields.Add("designInfo", designInfo);
}

void UserSignInInfo::ListFields(platform::FieldList& fields) {
    fields.Add("WeeksOrders", WeeksOrders);
    fields.Add("getAward", getAward);
    fields.Add("firstWeek", firstWeek);
    fields.Add("currentDay", currentDay);
    fields.Add("LastSignInDate", LastSignInDate);
    // The gifts are nested in this record, so each day's haveAccess is stored along with the
    // calendar's own state.
    fields.Add("giftInfos", giftInfos);
}

// A flag without a line here would not be stored and would come back as false, as if its reward
// were still unclaimed. The strings are the stored names, so renaming one loses the flag in
// existing data.
void UserDefineInfo::ListFields(platform::FieldList& fields) {
    fields.Add("S1_Skin_3001", S1_Skin_3001);
    fields.Add("S1_Skin_3002", S1_Skin_3002);
    fields.Add("S1_Skin_3003", S1_Skin_3003);
    fields.Add("S1_Design_3001", S1_Design_3001);
    fields.Add("S1_Design_3002", S1_Design_3002);
    fields.Add("S1_Design_3003", S1_Design_3003);
    fields.Add("S2_Skin_1", S2_Skin_1);
    fields.Add("S2_Skin_2", S2_Skin_2);
    fields.Add("S2_Skin_3", S2_Skin_3);
    fields.Add("S2_Skin_4", S2_Skin_4);
    fields.Add("S2_Skin_5", S2_Skin_5);
    fields.Add("S2_Skin_6", S2_Skin_6);
    fields.Add("S2_Design_3004", S2_Design_3004);
    fields.Add("S2_Design_3005", S2_Design_3005);
    fields.Add("S2_Design_3006", S2_Design_3006);
    fields.Add("iOS_Task_1", iOS_Task_1);
    fields.Add("iOS_Task_2", iOS_Task_2);
    fields.Add("iOS_Task_3", iOS_Task_3);
    fields.Add("iOS_Task_4", iOS_Task_4);
    fields.Add("iOS_Task_5", iOS_Task_5);
    fields.Add("iOS_Task_6", iOS_Task_6);
}

}  // namespace spinwright
