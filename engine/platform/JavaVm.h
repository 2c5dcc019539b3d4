#pragma once

#include <jni.h>

namespace engine {

// The Java VM the game runs beside. On a phone the activity's VM is handed over at start-up; on a
// desktop only tests create one, and the game runs without any.
class JavaVm {
public:
    // Uses `vm` for every later bridge call and registers the engine's native Java methods.
    // Call on the main thread: Java classes are looked up from it. False (one log line) when
    // the engine's own Java classes are missing; calls into Java still work then, proxies and
    // messages from Java do not.
    static bool Attach(JavaVM* vm);
    // Forgets the VM: the bridge answers as on a platform without Java from now on.
    static void Detach();
    static bool Available();

    // The calling thread's environment, attaching a native thread on first use; null without a VM.
    static JNIEnv* Env();
    static JavaVM* Vm();
};

} // namespace engine
