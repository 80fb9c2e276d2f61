#pragma once

#include <array>
#include <string>

#include "data/records/owned_props.h"

namespace spinwright {

// One carved part of an owned gyro.
class UserGyroComInfo : public platform::Record {
public:
    // The skin's attributes plus the design's, worked out once and then kept, in the local file too.
    // Throws when the part has no skin or design that the tables know.
    const GyroAttribute& GetBaseAttribute() const;
    // Drops what was worked out or looked up, which a file from outside may have spoiled.
    void ForgetCaches();
    void ListFields(platform::FieldList& fields) override;

    // The text of a PartProfile.
    std::string comJson;
    std::shared_ptr<UserGyroSkinInfo> SkinBaseInfo;
    std::shared_ptr<UserGyroDesignInfo> DesignBaseInfo;
    // How well the part matches its design, from 0 to 1.
    float Score = 0;

private:
    mutable std::shared_ptr<GyroAttribute> baseAttribute;
};

// An owned gyro.
class UserGyroInfo : public InfoBase {
public:
    static constexpr int kFullDurability = 100;

    // The up, centre and down parts.
    std::array<UserGyroComInfo*, 3> Parts() { return {&ComInfo_1, &ComInfo_2, &ComInfo_3}; }
    std::array<const UserGyroComInfo*, 3> Parts() const { return {&ComInfo_1, &ComInfo_2, &ComInfo_3}; }

    int Durability() const { return durability; }
    // Keeps the value between 0 and kFullDurability.
    void SetDurability(int value);
    // Follows the durability alone; the stored flag is only kept for the saved form.
    bool Usable() const { return durability > 0; }
    void SetUsable(bool value) { usable = value; }

    // The sum of the three parts, which is also kept with the record.
    GyroAttribute GetGyroBaseAttribute() const;
    // What the gyro fights with: that sum, scaled by its completion.
    GyroAttribute GetTruthAttribute() const;
    GyroAttribute GetAppendAttribute() const;
    static GyroAttribute& GetDiscountsAttribute(float score, GyroAttribute& target) {
        return GyroAttribute::GetDiscountsAttribute(score, target);
    }

    // Whether the gyro can be built and fought with: its profiles can be read, its numbers are in range
    // and the tables know its skins and designs. Ask this of every gyro that comes from outside.
    bool IsSound() const;
    void ForgetCaches();

    void PrintGyroInfo() const;
    void ListFields(platform::FieldList& fields) override;

    AllEnum::GyroType type = AllEnum::GyroType::Player;
    std::string Name;
    std::string Introduce;
    UserGyroComInfo ComInfo_1, ComInfo_2, ComInfo_3;
    // The mean of the three parts' scores.
    float Complete = 0;

private:
    int durability = 0;
    // These two belong to the saved form, but nothing reads them.
    bool usable = false;
    mutable std::shared_ptr<GyroAttribute> gyroAttribute;
};

struct UserGyroAllInfos : InfoList<UserGyroInfo> {};

}  // namespace spinwright
