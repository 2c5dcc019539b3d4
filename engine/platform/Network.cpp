/*
 * Answers whether the device is on a local-area link by one of two routes chosen at compile time.
 * On Android it walks from the activity context through the connectivity service to the active
 * network's capabilities, and a question that fails on the way counts as no. Elsewhere it folds
 * the getifaddrs entries into one record per interface name, and a single record has to pass the
 * whole test by itself. Nothing is kept between calls, so each call asks the system afresh.
 */
#include "engine/platform/Network.h"

#include "engine/platform/JavaClass.h"
#include "engine/platform/JavaObject.h"
#include "engine/platform/JavaVm.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

// Android's NetworkCapabilities transports.
constexpr std::int32_t kTransportWifi = 1;
constexpr std::int32_t kTransportEthernet = 3;

// Finds the record by name or appends a blank one. The reference points into the vector, so it
// holds only until the next append; DesktopInterfaces finishes with it before asking for another.
Network::Interface& Named(std::vector<Network::Interface>& interfaces, const char* name) {
    for (auto& i : interfaces)
        if (i.name == name) return i;
    interfaces.push_back({});
    interfaces.back().name = name;
    return interfaces.back();
}

} // namespace

bool Network::IsRoutableAddress(const sockaddr& address) {
    if (address.sa_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
        const std::uint32_t host = ntohl(v4->sin_addr.s_addr);
        const bool loopback = (host >> 24) == 127;
        const bool linkLocal = (host >> 16) == 0xA9FE; // 169.254/16
        return host != 0 && !loopback && !linkLocal;
    }
    if (address.sa_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
        const in6_addr& a = v6->sin6_addr;
        // The prefix is ten bits long, so only the top two bits of the second byte count: fe80 to
        // febf match, fec0 does not.
        const bool linkLocal = a.s6_addr[0] == 0xFE && (a.s6_addr[1] & 0xC0) == 0x80; // fe80::/10
        return !IN6_IS_ADDR_LOOPBACK(&a) && !IN6_IS_ADDR_UNSPECIFIED(&a) && !linkLocal;
    }
    return false;
}

bool Network::ReachableViaLocalAreaNetwork() {
#if defined(__ANDROID__)
    return LocalAreaFromJava().value_or(false);
#else
    return AnyLocalAreaLink(DesktopInterfaces());
#endif
}

bool Network::AnyLocalAreaLink(const std::vector<Interface>& interfaces) {
    return std::any_of(interfaces.begin(), interfaces.end(), [](const Interface& i) {
        return i.up && i.running && !i.loopback && i.routableAddress;
    });
}

std::vector<Network::Interface> Network::DesktopInterfaces() {
    std::vector<Interface> interfaces;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return interfaces;
    // One entry per address: an interface shows as often as it has addresses.
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_name) continue;
        Interface& i = Named(interfaces, entry->ifa_name);
        i.up = (entry->ifa_flags & IFF_UP) != 0;
        i.running = (entry->ifa_flags & IFF_RUNNING) != 0;
        i.loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
        i.routableAddress = i.routableAddress || (entry->ifa_addr && IsRoutableAddress(*entry->ifa_addr));
    }
    freeifaddrs(list);
    return interfaces;
}

std::optional<bool> Network::LocalAreaFromJava() {
    if (!JavaVm::Available()) return std::nullopt;
    const auto activity = JavaClass::Find("org.libsdl.app.SDLActivity");
    if (!activity) return std::nullopt;
    const auto context = activity->CallStaticObject("getContext", "()Landroid/content/Context;");
    if (!context || context->IsNull()) return std::nullopt;
    const auto service =
        context->CallObject("getSystemService", "(Ljava/lang/String;)Ljava/lang/Object;", {"connectivity"});
    if (!service || service->IsNull()) return std::nullopt;
    const auto network = service->CallObject("getActiveNetwork", "()Landroid/net/Network;");
    // An empty optional means that the call failed; a held null object is Java's own answer. The
    // two must stay apart, because only the second is a real "no".
    if (!network) return std::nullopt;
    if (network->IsNull()) return false; // no network at all
    const auto capabilities = service->CallObject(
        "getNetworkCapabilities", "(Landroid/net/Network;)Landroid/net/NetworkCapabilities;", {*network});
    if (!capabilities) return std::nullopt;
    if (capabilities->IsNull()) return false; // the network went away in between
    for (const std::int32_t transport : {kTransportWifi, kTransportEthernet}) {
        const auto has = capabilities->CallBool("hasTransport", "(I)Z", {transport});
        if (!has) return std::nullopt;
        if (*has) return true;
    }
    return false;
}

} // namespace engine
