#pragma once

#include <string>
#include <vector>

namespace spinwright::bench {

// Runs this program and another build's bench in turn, `rounds` times each (A, B, A, B), with the same
// options, and prints for each figure the medians of both and the ratio of this build's to the other's.
void CompareWith(const std::string& other_bench, int rounds, const std::vector<std::string>& options);

}  // namespace spinwright::bench
