/*
 * Builds the records of owned props, lists their fields and finds their table rows. Skins, designs
 * and boxes fetch the row by ID on first use and keep it in a mutable pointer, whereas glue copies
 * the row's values when it is built.
 */
#include "data/records/owned_props.h"

#include "data/client/time_tool.h"
#include "data/tables/static_data_root.h"

namespace spinwright {

// A failed lookup leaves the pointer null, so the next call asks the table again. Once a row is
// kept, a changed ID has no effect until ForgetRow. The result refers to the member itself, so
// copy the pointer if it must outlast a ForgetRow.
const std::shared_ptr<GyroSkinBaseInfo>& UserGyroSkinInfo::BaseInfo() const {
    if (!baseInfo) baseInfo = StaticDataRoot::Instance().GetGyroSkinData().GetInfoById(ID);
    return baseInfo;
}

void UserGyroSkinInfo::ListFields(platform::FieldList& fields) {
    InfoBase::ListFields(fields);
    fields.Add("Count", Count);
    fields.AddPrivate("baseInfo", baseInfo);
}

const std::shared_ptr<GyroDesignBaseInfo>& UserGyroDesignInfo::BaseInfo() const {
    if (!baseInfo) baseInfo = StaticDataRoot::Instance().GetGyroDesginData().GetInfoById(ID);
    return baseInfo;
}

void UserGyroDesignInfo::ListFields(platform::FieldList& fields) {
    InfoBase::ListFields(fields);
    fields.Add("Level", Level);
    fields.AddPrivate("baseInfo", baseInfo);
}

// Count keeps its default of 1. The copied values do not follow later changes of the row.
UserGlueInfo::UserGlueInfo(const GlueBaseInfo& row)
    : InfoBase(row.ID),
      Name(row.Name),
      PropTypeString(row.PropTypeString),
      Introduce(row.Introduce),
      GoldPrice(row.GoldPrice),
      DiamondPrice(row.DiamondPrice),
      RarityInt(row.RarityInt),
      FixValue(row.FixValue) {}

void UserGlueInfo::ListFields(platform::FieldList& fields) {
    InfoBase::ListFields(fields);
    fields.Add("Name", Name);
    fields.Add("Count", Count);
    fields.Add("PropTypeString", PropTypeString);
    fields.Add("Introduce", Introduce);
    fields.Add("GoldPrice", GoldPrice);
    fields.Add("DiamondPrice", DiamondPrice);
    fields.Add("RarityInt", RarityInt);
    fields.Add("FixValue", FixValue);
}

// Both times start from the row's LockTime: with 3600 there, the total and the remainder are both
// 3600. The row itself is not kept here; BaseInfo looks it up when first asked.
UserTreasureBoxInfo::UserTreasureBoxInfo(const TreasureBoxBaseInfo& row)
    : InfoBase(row.ID),
      TotalLockTime(row.LockTime),
      LockTime(row.LockTime),
      GetBoxDate(TimeTool::GetFormatTimeServer(TimeTool::kDateFormat)) {}

const std::shared_ptr<TreasureBoxBaseInfo>& UserTreasureBoxInfo::BaseInfo() const {
    if (!baseInfo) baseInfo = StaticDataRoot::Instance().GetTreasureBoxData().GetInfoById(ID);
    return baseInfo;
}

void UserTreasureBoxInfo::ListFields(platform::FieldList& fields) {
    InfoBase::ListFields(fields);
    fields.AddPrivate("baseInfo", baseInfo);
    fields.Add("UnLock", UnLock);
    fields.Add("TotalLockTime", TotalLockTime);
    fields.Add("LockTime", LockTime);
    fields.Add("GetBoxDate", GetBoxDate);
}

}  // namespace spinwright
