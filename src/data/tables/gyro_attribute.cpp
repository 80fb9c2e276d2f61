/*
 * Does the arithmetic on the six gyro values through one table of member pointers. Scaling, adding
 * and comparing walk the whole table, while the index operators pick one entry by the enumerator's
 * number. The table's order must therefore match the enumeration, or an index would reach the
 * wrong value.
 */
#include "data/tables/gyro_attribute.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace spinwright {
namespace {

// In the order of AllEnum::BattleAttribute.
constexpr std::array kValues = {&GyroAttribute::Attack,  &GyroAttribute::Defence, &GyroAttribute::Quality,
                                &GyroAttribute::Balance, &GyroAttribute::Speed,   &GyroAttribute::Refinement};

}  // namespace

GyroAttribute::GyroAttribute(float attack, float defence, float quality, float balance, float speed,
                             float refinement)
    : Attack(attack),
      Defence(defence),
      Quality(quality),
      Balance(balance),
      Speed(speed),
      Refinement(refinement) {}

GyroAttribute& GyroAttribute::GetDiscountsAttribute(float score, GyroAttribute& target) {
    // With a score of 0.5, a value of 5 becomes 2 (from 2.5) and 7 becomes 4 (from 3.5). A second
    // call scales the rounded values again.
    for (const auto value : kValues) target.*value = std::nearbyint(target.*value * score);
    return target;
}

// A negative enumerator turns into a huge std::size_t, so at() rejects it with std::out_of_range
// as well.
float& GyroAttribute::operator[](AllEnum::BattleAttribute type) {
    return this->*kValues.at(static_cast<std::size_t>(type));
}

float GyroAttribute::operator[](AllEnum::BattleAttribute type) const {
    return this->*kValues.at(static_cast<std::size_t>(type));
}

GyroAttribute operator+(GyroAttribute sum, const GyroAttribute& other) {
    for (const auto value : kValues) sum.*value += other.*value;
    return sum;
}

// Compares the floats exactly, with no tolerance.
bool operator==(const GyroAttribute& a, const GyroAttribute& b) {
    return std::ranges::all_of(kValues, [&](auto value) { return a.*value == b.*value; });
}

void GyroAttribute::ListFields(platform::FieldList& fields) {
    fields.Add("Attack", Attack);
    fields.Add("Defence", Defence);
    fields.Add("Quality", Quality);
    fields.Add("Balance", Balance);
    fields.Add("Speed", Speed);
    fields.Add("Refinement", Refinement);
}

GyroAttribute& ExtensionMethod::AddByType(GyroAttribute& attribute, AllEnum::BattleAttribute type,
                                          int value) {
    // Tested first because the index operator would throw.
    if (static_cast<std::size_t>(type) < kValues.size()) attribute[type] += static_cast<float>(value);
    return attribute;
}

}  // namespace spinwright
