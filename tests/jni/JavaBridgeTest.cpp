#include "jni/JniTest.h"
#include "jni/TestJvm.h"

#include "engine/platform/JavaVm.h"

#include "engine/core/MainThreadQueue.h"
#include "engine/platform/JavaObject.h"
#include "engine/platform/JavaProxy.h"
#include "engine/platform/JavaString.h"

#include <gmock/gmock.h>

#include <atomic>
#include <mutex>
#include <thread>

using engine::JavaClass;
using engine::JavaNull;
using engine::JavaObject;
using engine::JavaProxy;
using testing::HasSubstr;

namespace {

constexpr const char* kProbe = "com.lockroom.testing.BridgeProbe";
constexpr const char* kEcho = "(Ljava/lang/String;)Ljava/lang/String;";

class JavaBridgeTest : public JniTest {};

} // namespace

TEST_F(JavaBridgeTest, TextCrossesAsUtf16BothWays) {
    struct Case {
        std::string utf8;
        std::string units; // what Java holds
        std::string back;  // what the game reads back
    };
    const Case cases[] = {
        {"plain", "70 6c 61 69 6e", "plain"},
        {"", "", ""},
        {"关闭", "5173 95ed", "关闭"},
        // Beyond the first plane: a surrogate pair, where JNI's own UTF calls would garble it.
        {"\xF0\x9F\x94\x91", "d83d dd11", "\xF0\x9F\x94\x91"},
        {std::string("a\0b", 3), "61 0 62", std::string("a\0b", 3)},
        // Not UTF-8: each bad byte becomes U+FFFD instead of reaching Java as it is.
        {"\xFF"
         "a\xC3",
         "fffd 61 fffd",
         "\xEF\xBF\xBD"
         "a\xEF\xBF\xBD"},
        {"\xED\xA0\x80", "fffd fffd fffd", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    const JavaClass probe = Class(kProbe);
    for (const Case& c : cases) {
        EXPECT_EQ(probe.CallStaticString("units", "(Ljava/lang/String;)Ljava/lang/String;", {c.utf8}),
                  c.units);
        EXPECT_EQ(probe.CallStaticString("echo", kEcho, {c.utf8}), c.back);
    }
    EXPECT_EQ(engine::JavaString::Utf16ToUtf8(u"\xD83D"
                                              u"x"),
              "\xEF\xBF\xBDx"); // a lone surrogate
}

TEST_F(JavaBridgeTest, ArgumentsNullsArraysAndObjects) {
    const JavaClass probe = Class(kProbe);
    EXPECT_EQ(probe.CallStaticString("join", "([Ljava/lang/String;)Ljava/lang/String;",
                                     {engine::JavaValue::Texts{"a", "语", ""}}),
              "a|语|");
    EXPECT_EQ(probe.CallStaticString("join", "([Ljava/lang/String;)Ljava/lang/String;", {JavaNull{}}),
              "null");
    EXPECT_EQ(probe.CallStaticBool("isNull", "(Ljava/lang/Object;)Z", {JavaNull{}}), true);
    EXPECT_EQ(probe.CallStaticString("nothing", "()Ljava/lang/String;"), "")
        << "a null string reads as empty";

    auto counter = probe.New("(I)V", {41});
    ASSERT_TRUE(counter && !counter->IsNull());
    EXPECT_EQ(counter->ClassName(), kProbe);
    EXPECT_EQ(counter->CallInt("next", "()I"), 42);
    const JavaObject copy = *counter; // copies share the Java object
    EXPECT_EQ(copy.CallInt("next", "()I"), 43);
    EXPECT_EQ(probe.CallStaticBool("isNull", "(Ljava/lang/Object;)Z", {copy}), false);
    EXPECT_EQ(TakeLogs(), "");
}

TEST_F(JavaBridgeTest, AFailedCallIsOneLogLineAndLeavesNothingPending) {
    const JavaClass probe = Class(kProbe);
    EXPECT_EQ(probe.CallStaticInt("fail", "(Ljava/lang/String;)I", {"out of luck"}), std::nullopt);
    EXPECT_EQ(TakeLogs(), "Java bridge: com.lockroom.testing.BridgeProbe.fail threw "
                          "java.lang.IllegalArgumentException: out of luck");

    EXPECT_FALSE(probe.CallStaticVoid("noSuchMethod", "()V"));
    EXPECT_THAT(TakeLogs(), HasSubstr("BridgeProbe.noSuchMethod threw java.lang.NoSuchMethodError"));

    EXPECT_FALSE(JavaClass::Find("com.lockroom.testing.NoSuchClass").has_value());
    EXPECT_THAT(TakeLogs(), HasSubstr("java.lang.NoClassDefFoundError"));

    // Null receivers and arguments that do not fit the signature never reach Java.
    EXPECT_EQ(JavaObject().CallInt("next", "()I"), std::nullopt);
    EXPECT_THAT(TakeLogs(), HasSubstr("no object to call"));
    struct Refused {
        const char* signature;
        std::initializer_list<engine::JavaValue> args;
    };
    const Refused refused[] = {
        {kEcho, {}},                       // too few
        {kEcho, {"a", "b"}},               // too many
        {kEcho, {std::int32_t{3}}},        // a number for a String
        {"(I)Ljava/lang/String;", {1.5f}}, // a float for an int
        {"Ljava/lang/String;", {"a"}},     // not a signature
        {"(Ljava/lang/String;)V", {"a"}},  // a void result asked as text
    };
    for (const Refused& r : refused) {
        EXPECT_EQ(probe.CallStaticString("echo", r.signature, r.args), std::nullopt) << r.signature;
        EXPECT_THAT(TakeLogs(), HasSubstr("cannot call com.lockroom.testing.BridgeProbe.echo"))
            << r.signature;
    }
    EXPECT_EQ(TakeCalls(), "");
}

TEST_F(JavaBridgeTest, ManyCallsLeaveNoLocalReferenceBehind) {
    // -Xcheck:jni warns (and the fixture fails) once local references pile up past its limit.
    const JavaClass probe = Class(kProbe);
    for (int i = 0; i < 2000; ++i) {
        ASSERT_EQ(probe.CallStaticString("join", "([Ljava/lang/String;)Ljava/lang/String;",
                                         {engine::JavaValue::Texts{"x", "y"}}),
                  "x|y");
        ASSERT_EQ(probe.CallStaticInt("fail", "(Ljava/lang/String;)I", {"again"}), std::nullopt);
    }
    TakeLogs();
}

TEST_F(JavaBridgeTest, ProxyCallsReachTheHandlerWithTheirArguments) {
    std::vector<std::string> heard;
    auto proxy = JavaProxy::Create("com.lockroom.testing.Probe", [&](const engine::JavaInvocation& call) {
        heard.push_back(call.Method() + ":" + call.Text(0).value_or("<none>") + ":" +
                        std::to_string(call.Number(1).value_or(-1)) + ":" + std::to_string(call.Count()));
    });
    ASSERT_TRUE(proxy.has_value());
    const JavaClass probe = Class(kProbe);
    const auto answer =
        probe.CallStaticInt("callProbe", "(Lcom/lockroom/testing/Probe;Ljava/lang/String;FIZ)I",
                            {proxy->Object(), "钥匙", 2.5f, std::int32_t{2}, false});
    // A primitive answer of a proxied method is its zero, not a null that would throw in Java.
    EXPECT_EQ(answer, 0);
    EXPECT_THAT(heard, testing::ElementsAre("hear:钥匙:2.500000:2", "hear:钥匙:2.500000:2",
                                            "answer:<none>:-1.000000:0"));

    heard.clear();
    probe.CallStaticInt("callProbe", "(Lcom/lockroom/testing/Probe;Ljava/lang/String;FIZ)I",
                        {proxy->Object(), JavaNull{}, 0.0f, std::int32_t{1}, false});
    EXPECT_THAT(heard, testing::ElementsAre("hear:<none>:0.000000:2", "answer:<none>:-1.000000:0"));

    // equals, hashCode and toString are answered on the Java side.
    EXPECT_THAT(
        probe.CallStaticString("describe", "(Ljava/lang/Object;)Ljava/lang/String;", {proxy->Object()})
            .value_or(""),
        testing::MatchesRegex("NativeProxy#[0-9]+ true true"));
    EXPECT_EQ(TakeLogs(), "");
}

TEST_F(JavaBridgeTest, ProxyCallsMayComeFromJavaThreads) {
    std::mutex lock;
    std::vector<std::thread::id> threads;
    auto proxy = JavaProxy::Create("com.lockroom.testing.Probe", [&](const engine::JavaInvocation&) {
        std::lock_guard guard(lock);
        threads.push_back(std::this_thread::get_id());
    });
    ASSERT_TRUE(proxy.has_value());
    Class(kProbe).CallStaticInt("callProbe", "(Lcom/lockroom/testing/Probe;Ljava/lang/String;FIZ)I",
                                {proxy->Object(), "x", 1.0f, std::int32_t{300}, true});
    ASSERT_EQ(threads.size(), 301u);
    EXPECT_NE(threads.front(), std::this_thread::get_id());
}

TEST_F(JavaBridgeTest, ACallAfterTheProxyIsGoneIsDropped) {
    int calls = 0;
    JavaObject javaSide;
    const std::size_t before = JavaProxy::LiveCount();
    {
        auto proxy =
            JavaProxy::Create("com.lockroom.testing.Probe", [&](const engine::JavaInvocation&) { ++calls; });
        ASSERT_TRUE(proxy.has_value());
        EXPECT_EQ(JavaProxy::LiveCount(), before + 1);
        JavaProxy moved = std::move(*proxy); // moving keeps one registration
        EXPECT_EQ(JavaProxy::LiveCount(), before + 1);
        javaSide = moved.Object();
    }
    EXPECT_EQ(JavaProxy::LiveCount(), before);
    // From a Java thread too: the warning waits for the main thread.
    Class(kProbe).CallStaticInt("callProbe", "(Lcom/lockroom/testing/Probe;Ljava/lang/String;FIZ)I",
                                {javaSide, "late", 1.0f, std::int32_t{1}, true});
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(TakeLogs(), "");
    engine::MainThreadQueue::RunPending();
    EXPECT_EQ(TakeLogs(), "Java bridge: a call of hear reached a proxy that is gone\n"
                          "Java bridge: a call of answer reached a proxy that is gone");
}

TEST_F(JavaBridgeTest, AProxyNeedsAJavaInterface) {
    EXPECT_FALSE(
        JavaProxy::Create("com.lockroom.testing.NoSuchInterface", [](const engine::JavaInvocation&) {}));
    EXPECT_THAT(TakeLogs(), HasSubstr("NoClassDefFoundError"));
    // A class is not an interface: Java refuses to proxy it.
    EXPECT_FALSE(JavaProxy::Create(kProbe, [](const engine::JavaInvocation&) {}));
    EXPECT_THAT(TakeLogs(), HasSubstr("java.lang.IllegalArgumentException"));
}

// The fixture's check itself: the JVM's -Xcheck:jni warnings do reach it.
TEST_F(JavaBridgeTest, TheJvmReportsJniMisuse) {
    JNIEnv* env = engine::JavaVm::Env();
    jclass probe = env->FindClass("com/lockroom/testing/BridgeProbe");
    jmethodID nothing = env->GetStaticMethodID(probe, "nothing", "()Ljava/lang/String;");
    env->CallStaticObjectMethod(probe, nothing);
    // Without the exception check that the call requires.
    jclass again = env->FindClass("com/lockroom/testing/BridgeProbe");
    env->DeleteLocalRef(again);
    env->DeleteLocalRef(probe);
    EXPECT_THAT(TestJvm::TakeOutput(),
                HasSubstr("WARNING in native method: JNI call made without checking exceptions"));
}

TEST_F(JavaBridgeTest, TheJvmReportsLocalReferencesThatPileUp) {
    // On a thread of its own: the JVM raises a thread's limit once it has warned about it.
    std::thread([] {
        JNIEnv* env = engine::JavaVm::Env();
        std::vector<jstring> leaked;
        for (int i = 0; i < 64; ++i)
            leaked.push_back(env->NewStringUTF("leak"));
        for (jstring text : leaked)
            env->DeleteLocalRef(text);
        engine::JavaVm::Vm()->DetachCurrentThread();
    }).join();
    EXPECT_THAT(TestJvm::TakeOutput(), HasSubstr("WARNING: JNI local refs:"));
}
