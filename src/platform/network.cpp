/*
 * Lists the system's network interfaces and derives from them the kind of connection and the
 * machine's own address. Each call reads the interfaces afresh and keeps nothing. If they cannot
 * be listed, the answers are the same as for a machine without any: None and the empty text.
 */
#include "platform/network.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace spinwright::platform {
namespace {

struct Address {
    std::string interface;
    AddressFamily family;
    std::string text;
    // Every IPv6 interface gives itself such an address, whether or not it leads anywhere.
    bool is_link_local = false;
};

// The addresses of the running interfaces other than the loopback, with the link-local ones last.
std::vector<Address> ListAddresses() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return {};
    // Frees the whole list on every way out, so names and addresses are copied into strings.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);

    std::vector<Address> addresses;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An entry can lack an address. An interface with several addresses has an entry for each.
        if (!entry->ifa_addr || (entry->ifa_flags & IFF_LOOPBACK) || !(entry->ifa_flags & IFF_RUNNING))
            continue;
        char text[INET6_ADDRSTRLEN] = {};
        if (entry->ifa_addr->sa_family == AF_INET) {
            const in_addr& address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr;
            inet_ntop(AF_INET, &address, text, sizeof text);
            addresses.push_back({entry->ifa_name, AddressFamily::IPv4, text});
        } else if (entry->ifa_addr->sa_family == AF_INET6) {
            const in6_addr& address = reinterpret_cast<const sockaddr_in6*>(entry->ifa_addr)->sin6_addr;
            inet_ntop(AF_INET6, &address, text, sizeof text);
            addresses.push_back(
                {entry->ifa_name, AddressFamily::IPv6, text, IN6_IS_ADDR_LINKLOCAL(&address) != 0});
        }
    }
    // Being stable, the sort keeps the system's order within each group. LocalAddress takes the
    // first match, so it gives a link-local address only when the family has no other.
    std::ranges::stable_sort(addresses, {}, &Address::is_link_local);
    return addresses;
}

}  // namespace

Reachability SystemReachability() {
    Reachability best = Reachability::None;
    for (const Address& address : ListAddresses()) {
        if (address.is_link_local) continue;
        // The names of mobile-broadband interfaces begin with "ww".
        if (!address.interface.starts_with("ww")) return Reachability::LocalNetwork;
        // Only provisional, since a later interface may outrank it: wwan0 followed by eth0 gives
        // LocalNetwork.
        best = Reachability::CarrierData;
    }
    return best;
}

std::string LocalAddress(AddressFamily family) {
    const std::vector<Address> addresses = ListAddresses();
    const auto found = std::ranges::find(addresses, family, &Address::family);
    return found == addresses.end() ? "" : found->text;
}

}  // namespace spinwright::platform
