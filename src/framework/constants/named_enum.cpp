/*
 * Cuts an enumeration's member text at its commas and drops the spaces, so "Null, Player" gives
 * "Null" and "Player".
 */
#include "framework/constants/named_enum.h"

namespace spinwright {

std::vector<std::string> SplitMemberList(std::string_view list) {
    // Starting with one empty name keeps back() valid; an empty list therefore yields one empty
    // name, not none.
    std::vector<std::string> names(1);
    for (const char c : list) {
        if (c == ',') {
            names.emplace_back();
        } else if (c != ' ') {
            names.back() += c;
        }
    }
    return names;
}

}  // namespace spinwright
