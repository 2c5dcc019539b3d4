#pragma once

#include <sys/socket.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {

// Whether the device reaches the network over a local-area link (Wi-Fi, or a cable) rather than
// over a phone carrier or not at all.
class Network {
public:
    // One network interface as the desktop lists it.
    struct Interface {
        std::string name;
        bool up = false;
        bool running = false; // the link has a carrier
        bool loopback = false;
        bool routableAddress = false; // an IPv4 or IPv6 address that is neither loopback nor link-local
    };

    // A phone answers from its connectivity service through the Java bridge; a desktop from its
    // interfaces, where any connected link counts as local-area (a desktop has no carrier network).
    static bool ReachableViaLocalAreaNetwork();

    // The desktop's rule: some interface other than loopback is up, has a carrier and an address.
    static bool AnyLocalAreaLink(const std::vector<Interface>& interfaces);
    static std::vector<Interface> DesktopInterfaces();
    // An IPv4 or IPv6 address that is neither unspecified, loopback nor link-local: loopback and
    // link-local addresses are there without any network to reach.
    static bool IsRoutableAddress(const sockaddr& address);
    // The phone's answer: the active network's transport is Wi-Fi or Ethernet. No value when the
    // question cannot be asked (no Java VM, no activity context, a call that fails).
    static std::optional<bool> LocalAreaFromJava();
};

} // namespace engine
