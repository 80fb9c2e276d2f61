/*
 * Works out a gyro's attributes from its three parts and judges whether a record's values are
 * usable. A part adds its skin's and design's attributes and keeps the sum until ForgetCaches; the
 * gyro's total is added up anew on each call, and GetTruthAttribute scales it by Complete.
 */
#include "data/records/user_gyro_info.h"

#include <algorithm>

#include "data/records/part_profile.h"
#include "data/tables/static_data_root.h"

namespace spinwright {
namespace {

// Scores lie between 0 and 1. This leaves room for rounding, and is false for a NaN.
bool IsScore(float value) {
    return value >= -0.01f && value <= 1.01f;
}

// The null tests stand before the lookups that read the IDs. The tables are asked by ID and not
// through BaseInfo, so a row kept in the record has no say in the answer; an empty but readable
// profile fails.
bool IsSoundPart(const UserGyroComInfo* part) {
    StaticDataRoot& tables = StaticDataRoot::Instance();
    const auto profile = PartProfile::TryParse(part->comJson);
    return profile && !profile->rings.empty() && IsScore(part->Score) && part->SkinBaseInfo &&
           part->DesignBaseInfo && tables.GetGyroSkinData().HasRow(part->SkinBaseInfo->ID) &&
           tables.GetGyroDesginData().HasRow(part->DesignBaseInfo->ID);
}

}  // namespace

const GyroAttribute& UserGyroComInfo::GetBaseAttribute() const {
    if (!baseAttribute) {
        const auto skin = SkinBaseInfo ? SkinBaseInfo->BaseInfo() : nullptr;
        const auto design = DesignBaseInfo ? DesignBaseInfo->BaseInfo() : nullptr;
        // Nothing has been kept at this point, so a later call tries again once the part has its
        // skin and design.
        if (!skin || !design) throw std::runtime_error("a gyro's part lacks its skin or its design");
        baseAttribute = std::make_shared<GyroAttribute>(skin->attribute + design->attribute);
    }
    return *baseAttribute;
}

void UserGyroComInfo::ForgetCaches() {
    baseAttribute = nullptr;
    // The rows must go as well, or the next GetBaseAttribute would rebuild the sum from the kept
    // ones.
    if (SkinBaseInfo) SkinBaseInfo->ForgetRow();
    if (DesignBaseInfo) DesignBaseInfo->ForgetRow();
}

void UserGyroComInfo::ListFields(platform::FieldList& fields) {
    fields.Add("comJson", comJson);
    fields.Add("SkinBaseInfo", SkinBaseInfo);
    fields.Add("DesignBaseInfo", DesignBaseInfo);
    fields.Add("Score", Score);
    fields.AddPrivate("baseAttribute", baseAttribute);
}

void UserGyroInfo::SetDurability(int value) {
    // 130 becomes 100 and -5 becomes 0. The stored usable flag is left as it is.
    durability = std::clamp(value, 0, kFullDurability);
}

GyroAttribute UserGyroInfo::GetGyroBaseAttribute() const {
    const GyroAttribute sum =
        ComInfo_1.GetBaseAttribute() + ComInfo_2.GetBaseAttribute() + ComInfo_3.GetBaseAttribute();
    gyroAttribute = std::make_shared<GyroAttribute>(sum);
    return sum;
}

GyroAttribute UserGyroInfo::GetTruthAttribute() const {
    // A local copy, because GetDiscountsAttribute takes its target by non-const reference; the sum
    // kept in gyroAttribute stays unscaled.
    GyroAttribute sum = GetGyroBaseAttribute();
    return GetDiscountsAttribute(Complete, sum);
}

GyroAttribute UserGyroInfo::GetAppendAttribute() const {
    return GyroAttribute(std::max(std::trunc(Complete * 10) - 90, 0.0f));
}

bool UserGyroInfo::IsSound() const {
    // ListFields hands out durability directly, so a loaded value bypasses the clamp in
    // SetDurability and needs this range test: 101 fails here.
    return IsScore(Complete) && durability >= 0 && durability <= kFullDurability &&
           std::ranges::all_of(Parts(), IsSoundPart);
}

void UserGyroInfo::ForgetCaches() {
    gyroAttribute = nullptr;
    for (UserGyroComInfo* part : Parts()) part->ForgetCaches();
}

// Throws like GetBaseAttribute when a part lacks its skin or design, and refreshes gyroAttribute
// as a side effect.
void UserGyroInfo::PrintGyroInfo() const {
    const GyroAttribute values = GetTruthAttribute();
    Log::Info("{} {} {}\n攻击 :{}\n防御 :{}\n速度 :{}\n重量 :{}\n平衡 :{}\n精度 :{}", ID, Name, Complete,
              values.Attack, values.Defence, values.Speed, values.Quality, values.Balance, values.Refinement);
}

void UserGyroInfo::ListFields(platform::FieldList& fields) {
    InfoBase::ListFields(fields);
    fields.Add("type", type);
    fields.AddPrivate("usable", usable);
    fields.Add("Name", Name);
    fields.Add("Introduce", Introduce);
    fields.Add("ComInfo_1", ComInfo_1);
    fields.Add("ComInfo_2", ComInfo_2);
    fields.Add("ComInfo_3", ComInfo_3);
    fields.Add("durability", durability);
    fields.Add("Complete", Complete);
    fields.AddPrivate("gyroAttribute", gyroAttribute);
}

}  // namespace spinwright
