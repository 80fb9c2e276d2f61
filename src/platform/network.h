#pragma once

#include <string>

namespace spinwright::platform {

enum class Reachability { None, CarrierData, LocalNetwork };
enum class AddressFamily { IPv4, IPv6 };

// Whether any network interface other than the loopback is up and has an address.
Reachability SystemReachability();

// The machine's address on its network, or the empty text when it has none of that family.
std::string LocalAddress(AddressFamily family);

}  // namespace spinwright::platform
