/*
 * Checks which network interfaces make a usable local link and which socket addresses count as
 * routable. Both tests are tables: the first hands made-up interface lists to the link check, the
 * second turns address text into socket structures and asks about each one. The last check of the
 * first test is different, as it reads the interfaces of the machine it runs on.
 */
#include "engine/platform/Network.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>

#include <vector>

namespace {

struct LinkCase {
    const char* name;
    std::vector<engine::Network::Interface> interfaces;
    bool reachable;
};

TEST(Network, OnlyAConnectedLinkWithAnAddressCountsAsLocalAreaNetwork) {
    using Interface = engine::Network::Interface;
    const Interface loopback{
        .name = "lo", .up = true, .running = true, .loopback = true, .routableAddress = true};
    const Interface wired{.name = "eth0", .up = true, .running = true, .routableAddress = true};
    // The last three rows leave out one condition at a time: not up, up but not running, running
    // but without a routable address. They rely on fields that are not named being false by
    // default.
    const LinkCase cases[] = {
        {"no interfaces", {}, false},
        {"loopback only", {loopback}, false},
        {"a connected link", {loopback, wired}, true},
        {"a link switched off", {{.name = "eth0", .routableAddress = true}}, false},
        {"a link without a carrier", {{.name = "wlan0", .up = true, .routableAddress = true}}, false},
        {"a link with only a link-local address", {{.name = "wlan0", .up = true, .running = true}}, false},
    };
    for (const LinkCase& c : cases)
        EXPECT_EQ(engine::Network::AnyLocalAreaLink(c.interfaces), c.reachable) << c.name;
    EXPECT_FALSE(engine::Network::DesktopInterfaces().empty()) << "every machine has its loopback";
}

// Builds the socket form of an address; a family other than AF_INET is taken as IPv6.
// sockaddr_storage is large and aligned enough for both, and inet_pton returns 1 only for valid
// text, so a mistyped row is reported here.
sockaddr_storage Address(int family, const char* text) {
    sockaddr_storage storage{};
    if (family == AF_INET) {
        auto& v4 = reinterpret_cast<sockaddr_in&>(storage);
        v4.sin_family = AF_INET;
        EXPECT_EQ(inet_pton(AF_INET, text, &v4.sin_addr), 1) << text;
    } else {
        auto& v6 = reinterpret_cast<sockaddr_in6&>(storage);
        v6.sin6_family = AF_INET6;
        EXPECT_EQ(inet_pton(AF_INET6, text, &v6.sin6_addr), 1) << text;
    }
    return storage;
}

TEST(Network, AddressesThatNeedNoNetworkDoNotCount) {
    struct Case {
        int family;
        const char* address;
        bool routable;
    };
    const Case cases[] = {
        {AF_INET, "192.168.1.20", true}, {AF_INET, "10.0.0.1", true},     {AF_INET, "127.0.0.1", false},
        {AF_INET, "127.8.9.10", false},  {AF_INET, "169.254.3.4", false}, {AF_INET, "0.0.0.0", false},
        {AF_INET6, "2001:db8::1", true}, {AF_INET6, "::1", false},        {AF_INET6, "fe80::1", false},
        {AF_INET6, "febf::1", false},    {AF_INET6, "fec0::1", true},     {AF_INET6, "::", false},
    };
    for (const Case& c : cases) {
        const sockaddr_storage address = Address(c.family, c.address);
        EXPECT_EQ(engine::Network::IsRoutableAddress(reinterpret_cast<const sockaddr&>(address)), c.routable)
            << c.address;
    }
}

} // namespace
