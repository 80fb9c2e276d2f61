#pragma once

#include <string>

#include "data/records/info_base.h"
#include "data/tables/rows.h"

// The skins, designs, glue and boxes that a player owns. `BaseInfo` looks the row up once and then keeps
// it, in the local file too; it is null for an id that the table lacks.
namespace spinwright {

class UserGyroSkinInfo : public InfoBase {
public:
    // Every player owns this skin, with this count, and never uses it up.
    static constexpr int kDefaultId = 1;
    static constexpr int kUnlimited = -1;

    UserGyroSkinInfo() = default;
    explicit UserGyroSkinInfo(int id) : InfoBase(id), Count(1) {}
    explicit UserGyroSkinInfo(const GyroSkinBaseInfo& row) : UserGyroSkinInfo(row.ID) {}

    const std::shared_ptr<GyroSkinBaseInfo>& BaseInfo() const;
    // Drops the kept row, which a file from outside may have spoiled, so that the next use reads the table.
    void ForgetRow() { baseInfo = nullptr; }
    void ListFields(platform::FieldList& fields) override;

    int Count = 0;

private:
    mutable std::shared_ptr<GyroSkinBaseInfo> baseInfo;
};

class UserGyroDesignInfo : public InfoBase {
public:
    using InfoBase::InfoBase;
    explicit UserGyroDesignInfo(const GyroDesignBaseInfo& row) : InfoBase(row.ID) {}

    const std::shared_ptr<GyroDesignBaseInfo>& BaseInfo() const;
    void ForgetRow() { baseInfo = nullptr; }
    void ListFields(platform::FieldList& fields) override;

    int Level = 0;

private:
    mutable std::shared_ptr<GyroDesignBaseInfo> baseInfo;
};

// A copy of its row, with a count.
struct UserGlueInfo : InfoBase {
    UserGlueInfo() = default;
    explicit UserGlueInfo(const GlueBaseInfo& row);

    AllEnum::PropType Type() const { return ParseName<AllEnum::PropType>(PropTypeString); }
    AllEnum::RarityType RarityType() const { return static_cast<AllEnum::RarityType>(RarityInt); }
    void ListFields(platform::FieldList& fields) override;

    std::string Name;
    int Count = 1;
    std::string PropTypeString;
    std::string Introduce;
    int GoldPrice = 0;
    int DiamondPrice = 0;
    int RarityInt = 0;
    int FixValue = 0;
};

// A held box. Its ID is that of its kind, so several boxes may share one.
class UserTreasureBoxInfo : public InfoBase {
public:
    UserTreasureBoxInfo() = default;
    // A locked box, dated by the server's clock.
    explicit UserTreasureBoxInfo(const TreasureBoxBaseInfo& row);

    const std::shared_ptr<TreasureBoxBaseInfo>& BaseInfo() const;
    void ForgetRow() { baseInfo = nullptr; }
    void ListFields(platform::FieldList& fields) override;

    bool UnLock = false;
    // In seconds: how long this kind stays locked, and how much of that is left.
    float TotalLockTime = 0;
    float LockTime = 0;
    std::string GetBoxDate;

private:
    mutable std::shared_ptr<TreasureBoxBaseInfo> baseInfo;
};

struct UserGyroSkinAllInfos : InfoList<UserGyroSkinInfo> {};
struct UserGyroDesignAllInfos : InfoList<UserGyroDesignInfo> {};
struct UserGlueAllInfos : InfoList<UserGlueInfo> {};
struct UserTreasureBoxInfos : InfoList<UserTreasureBoxInfo> {};

}  // namespace spinwright
