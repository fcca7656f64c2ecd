/*
 * Judges from the kernel's routing tables and its interface list whether the machine has a
 * network. Each table is read as text, split into lines and whitespace-separated fields, and
 * searched for a default route that is up. IPv4 is asked first, then IPv6, then the interfaces,
 * and the first yes ends the search. A table that cannot be read counts as one without routes, so
 * the next check decides.
 */
#include "platform/sdl/reachability.hpp"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "engine/file_system.hpp"

namespace platform {
namespace {

constexpr unsigned long kRouteUp = 0x0001;  // RTF_UP

// A routing table of a home or office machine is a few lines; one past this size is left
// unread, and the interfaces alone decide.
constexpr std::size_t kMaxRouteTableBytes = 1 << 20;

// "" when the table cannot be read: no route is known from it.
std::string readFile(const char* path) {
    std::string ignored;
    return engine::dataFiles()->readFile(path, kMaxRouteTableBytes, ignored).value_or("");
}

bool allZeros(const std::string& hex) { return !hex.empty() && hex.find_first_not_of('0') == std::string::npos; }

// The whole field must parse as hex: "0003" has bit 0x0001 set and passes, "0002" does not. An
// empty field parses to 0 and fails too.
bool routeUp(const std::string& hexFlags) {
    char* end = nullptr;
    unsigned long flags = std::strtoul(hexFlags.c_str(), &end, 16);
    return end && *end == '\0' && (flags & kRouteUp);
}

}  // namespace

bool hasDefaultRouteV4(std::string_view table) {
    std::istringstream lines{std::string(table)};
    std::string line;
    std::getline(lines, line);  // the header
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string iface, destination, gateway, flags, refcnt, use, metric, mask;
        if (!(fields >> iface >> destination >> gateway >> flags >> refcnt >> use >> metric >> mask)) continue;
        // Both fields must be zero: destination 00000000 with mask 000000FF covers one network,
        // not everything.
        if (iface == "lo" || !allZeros(destination) || !allZeros(mask)) continue;
        if (routeUp(flags)) return true;
    }
    return false;
}

bool hasDefaultRouteV6(std::string_view table) {
    std::istringstream lines{std::string(table)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string dest, destLen, src, srcLen, nextHop, metric, refcnt, use, flags, iface;
        // This table has no header, so its first line is parsed like the rest.
        if (!(fields >> dest >> destLen >> src >> srcLen >> nextHop >> metric >> refcnt >> use >> flags >> iface))
            continue;
        if (iface == "lo" || !allZeros(dest) || !allZeros(destLen)) continue;
        if (routeUp(flags)) return true;
    }
    return false;
}

bool hasUpInterface() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
        // An interface can be listed with a null address, so that is tested before the family is
        // read.
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK)) continue;
        int family = a->ifa_addr->sa_family;
        bool running = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
        up = running && (family == AF_INET || family == AF_INET6);
    }
    // A match ends the loop through its condition, not a return, so the list is freed either way.
    freeifaddrs(list);
    return up;
}

bool systemLooksOnline() {
    return hasDefaultRouteV4(readFile("/proc/net/route")) || hasDefaultRouteV6(readFile("/proc/net/ipv6_route")) ||
           hasUpInterface();
}

}  // namespace platform
