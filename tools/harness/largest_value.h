#pragma once

#include <string>

namespace spinwright {

// A value as large as the server takes, made of the numbers that a record is full of.
std::string LargestValue();

}  // namespace spinwright
