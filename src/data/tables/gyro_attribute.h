#pragma once

#include "framework/constants/all_enum.h"
#include "platform/records/record.h"

namespace spinwright {

// The six values that skins, designs, gyros and launch buffs are measured in.
struct GyroAttribute : platform::Record {
    GyroAttribute() = default;
    explicit GyroAttribute(float value) : GyroAttribute(value, value, value, value, value, value) {}
    GyroAttribute(float attack, float defence, float quality, float balance, float speed, float refinement);

    float GetTotals() const { return Attack + Defence + Quality + Balance + Speed + Refinement; }
    // Scales each value of the target in place, to the nearest integer with halves going to the even one.
    static GyroAttribute& GetDiscountsAttribute(float score, GyroAttribute& target);

    // These throw for a value outside the enumeration.
    float& operator[](AllEnum::BattleAttribute type);
    float operator[](AllEnum::BattleAttribute type) const;

    friend GyroAttribute operator+(GyroAttribute sum, const GyroAttribute& other);
    friend bool operator==(const GyroAttribute& a, const GyroAttribute& b);
    void ListFields(platform::FieldList& fields) override;

    float Attack = 0;
    float Defence = 0;
    // The weight.
    float Quality = 0;
    float Balance = 0;
    float Speed = 0;
    // The precision.
    float Refinement = 0;
};

namespace ExtensionMethod {

// Adds to the one value that the type names. A type outside the enumeration changes nothing.
GyroAttribute& AddByType(GyroAttribute& attribute, AllEnum::BattleAttribute type, int value);

}  // namespace ExtensionMethod
}  // namespace spinwright
