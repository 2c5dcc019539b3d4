#pragma once

#include <jni.h>

#include <string>

namespace engine {

// Messages from the Java side to a scene object, as a phone's native libraries report results
// ("com.lockroom.engine.NativeMessages.send(object, method, message)"): the root object of that
// name gets the method called by name with the message text, on the main thread at the next
// frame's input step (MainThreadQueue), whichever thread sent it.
class JavaMessages {
public:
    static constexpr const char* ClassName = "com.lockroom.engine.NativeMessages";

    // Any thread.
    static void Post(std::string objectName, std::string method, std::string message);
    // Main thread: one warning when no object of that name answers the method.
    static void Deliver(const std::string& objectName, const std::string& method, const std::string& message);

    // Called by JavaVm::Attach on the main thread.
    static bool RegisterNatives(JNIEnv* env);
};

} // namespace engine
