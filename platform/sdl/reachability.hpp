#pragma once
// Whether the internet can be reached, as far as the operating system can tell without
// sending anything: a usable default route, or a non-loopback network interface that is up.
#include <string_view>

namespace platform {

// /proc/net/route (IPv4) holds an up default route.
bool hasDefaultRouteV4(std::string_view procNetRoute);
// /proc/net/ipv6_route holds an up default route that is not the loopback's.
bool hasDefaultRouteV6(std::string_view procNetIpv6Route);
// Some interface other than loopback is up, running and has an address.
bool hasUpInterface();

// The three checks above on the live system.
bool systemLooksOnline();

}  // namespace platform
