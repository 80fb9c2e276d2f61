/*
 * Builds a long array of numbers, "[0,1.1,2.2" and so on, just below the server's limit.
 */
#include "harness/largest_value.h"

#include <fmt/format.h>

#include "server/scripts.h"

namespace spinwright {

std::string LargestValue() {
    std::string value = "[0";
    // The 16 spare characters hold the last number and the bracket.
    for (int i = 1; value.size() < server::Scripts::kLongestValue - 16; ++i)
        value += fmt::format(",{}.{}", i, i % 7);
    return value + "]";
}

}  // namespace spinwright
