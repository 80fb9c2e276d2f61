#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"

// Declares an enumeration, counted from 0, whose members' names are known at run time.
#define SPINWRIGHT_NAMED_ENUM(Name, ...)            \
    enum class Name { __VA_ARGS__ };                \
    constexpr std::string_view MemberListOf(Name) { \
        return #__VA_ARGS__;                        \
    }

namespace spinwright {

// The names in a list such as "Null, Player, Enemy".
std::vector<std::string> SplitMemberList(std::string_view list);

// The member's name, or the number of a value outside the enumeration.
template <class Enum>
std::string NameOf(Enum value) {
    const auto names = SplitMemberList(MemberListOf(value));
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : std::to_string(static_cast<int>(value));
}

// The member of exactly that name. Throws std::invalid_argument when there is none.
template <class Enum>
Enum ParseName(std::string_view name) {
    const auto names = SplitMemberList(MemberListOf(Enum{}));
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (names[index] == name) return static_cast<Enum>(index);
    }
    throw std::invalid_argument("no enumerator is named " + std::string(name));
}

namespace AllEnum::EnumUtils {

template <class Enum>
int GetEnumLength() {
    return static_cast<int>(SplitMemberList(MemberListOf(Enum{})).size());
}

template <class Enum>
std::vector<Enum> GetEnumValues() {
    std::vector<Enum> values(GetEnumLength<Enum>());
    for (int next = 0; Enum & value : values) value = static_cast<Enum>(next++);
    return values;
}

template <class Enum>
Enum GetEnumByIndex(int index) {
    return GetEnumValues<Enum>().at(index);
}

// A member drawn from position `min` to the last.
template <class Enum>
Enum RandomRange(int min) {
    return GetEnumByIndex<Enum>(Random::Range(min, GetEnumLength<Enum>()));
}

}  // namespace AllEnum::EnumUtils
}  // namespace spinwright
