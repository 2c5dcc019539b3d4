#pragma once

#include <string>

// The JVM of this test process: one per process, started by the first test that needs it and
// kept until the process ends, with -Xcheck:jni so that the JVM reports every misuse of JNI.
class TestJvm {
public:
    // Starts the JVM (once) and attaches the engine's bridge to it; false when it cannot start.
    static bool Start();
    // What the JVM printed since the last call (its -Xcheck:jni warnings among it).
    static std::string TakeOutput();
};
