/*
 * Checks how the network query made through Java turns the active transport into yes, no or no
 * answer. The Java double is reset for each test and then steered through static calls, while the
 * engine's result, the recorded calls and the logs are compared.
 */
#include "jni/JniTest.h"

#include "engine/platform/Network.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <optional>

using testing::HasSubstr;

namespace {

constexpr const char* kRemote = "com.lockroom.testing.NetworkRemote";

class NetworkOverJavaTest : public JniTest {
protected:
    void SetUp() override {
        JniTest::SetUp();
        Class(kRemote).CallStaticVoid("reset", "()V");
    }
    static void Connect(std::int32_t transport) {
        Class(kRemote).CallStaticVoid("connect", "(I)V", {transport});
    }
};

TEST_F(NetworkOverJavaTest, TheActiveNetworksTransportDecides) {
    // Having no network is a definite false, distinct from the empty optional used when the
    // question cannot be asked.
    EXPECT_EQ(engine::Network::LocalAreaFromJava(), false) << "no network";
    EXPECT_EQ(TakeCalls(), "getSystemService(\"connectivity\")\ngetActiveNetwork()");
    struct Case {
        const char* name;
        std::int32_t transport;
        bool localArea;
    };
    const Case cases[] = {
        {"Wi-Fi", 1, true}, {"Ethernet", 3, true}, {"cellular", 0, false}, {"Bluetooth", 2, false}};
    for (const Case& c : cases) {
        Connect(c.transport);
        EXPECT_EQ(engine::Network::LocalAreaFromJava(), c.localArea) << c.name;
    }
    EXPECT_EQ(TakeLogs(), "");
}

TEST_F(NetworkOverJavaTest, NoAnswerWhenThePhoneCannotBeAsked) {
    // Transport 1 would answer true, so the empty result below comes from the refusal alone.
    Connect(1);
    Class(kRemote).CallStaticVoid("deny", "()V");
    EXPECT_EQ(engine::Network::LocalAreaFromJava(), std::nullopt) << "without the permission";
    EXPECT_THAT(TakeLogs(), HasSubstr("SecurityException"));

    Class(kRemote).CallStaticVoid("withoutContext", "()V");
    EXPECT_EQ(engine::Network::LocalAreaFromJava(), std::nullopt) << "no context";
    // The take above removed the SecurityException text, so this shows that a missing context logs
    // nothing.
    EXPECT_EQ(TakeLogs(), "");
}

} // namespace
