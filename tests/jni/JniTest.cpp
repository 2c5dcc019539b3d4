/*
 * Gives each JNI test a running JVM with clean doubles, logs and output, and afterwards checks
 * what the test left behind. SetUp routes log lines into logs_, and TakeLogs and TakeCalls empty
 * what they return, so each take covers only what came since the one before.
 */
#include "jni/JniTest.h"

#include "jni/TestJvm.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/platform/JavaVm.h"

void JniTest::SetUp() {
    ASSERT_TRUE(TestJvm::Start());
    logSink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
        if (level != engine::LogLevel::Info) logs_.emplace_back(line);
    });
    // Resetting may itself leave calls, output or log lines, so the three are emptied only after
    // it.
    Class("com.tellar.tlpluginsdk.TLPluginSDKRemote").CallStaticVoid("reset", "()V");
    Class("com.moravel.tlnative.dialog.TLDialogRemote").CallStaticVoid("reset", "()V");
    TakeCalls();
    TestJvm::TakeOutput();
    logs_.clear();
}

void JniTest::TearDown() {
    // Work handed over from Java threads belongs to this test.
    engine::MainThreadQueue::RunPending();
    // The sink captures this fixture and must be gone before the fixture is destroyed.
    engine::Log::RemoveSink(logSink_);
    JNIEnv* env = engine::JavaVm::Env();
    ASSERT_NE(env, nullptr);
    EXPECT_FALSE(env->ExceptionCheck()) << "a Java exception was left pending";
    env->ExceptionClear();
    const std::string output = TestJvm::TakeOutput();
    EXPECT_EQ(output.find("WARNING"), std::string::npos) << output;
}

engine::JavaClass JniTest::Class(const char* name) {
    auto found = engine::JavaClass::Find(name);
    EXPECT_TRUE(found.has_value()) << name;
    return found ? *found : engine::JavaClass();
}

std::string JniTest::TakeCalls() {
    return Class("com.lockroom.testing.CallLog")
        .CallStaticString("take", "()Ljava/lang/String;")
        .value_or("?");
}

std::string JniTest::TakeLogs() {
    std::string all;
    for (const std::string& line : logs_)
        all += (all.empty() ? "" : "\n") + line;
    logs_.clear();
    return all;
}
