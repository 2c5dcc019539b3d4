#pragma once

#include "engine/platform/JavaClass.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Base of every JNI test: the process's JVM is up and the engine's bridge attached; the test
// doubles start afresh; the warnings and errors the game logs are kept. After each test no Java
// exception may be pending and the JVM must have printed no warning (-Xcheck:jni finds pending
// exceptions, bad references and local references that pile up).
class JniTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A Java class the test needs; fails the test when the JVM lacks it.
    static engine::JavaClass Class(const char* name);
    // The calls the doubles received since the last take, one per line.
    static std::string TakeCalls();
    // The warnings and errors logged since the last take, one per line.
    std::string TakeLogs();

private:
    int logSink_ = 0;
    std::vector<std::string> logs_;
};
