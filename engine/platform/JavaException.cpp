/*
 * Turns a pending Java exception into text and clears it, so that JNI calls can go on afterwards.
 * Take fetches the throwable, clears the pending state and asks Describe for the toString() text;
 * Handle builds on Take and writes that text, with the name of the call, as one warning.
 */
#include "engine/platform/JavaException.h"

#include "engine/core/Log.h"
#include "engine/platform/JavaString.h"

namespace engine {

namespace {

// Throwable.toString() gives the class and the message. Describing must not throw in turn: a
// failure there leaves only a generic text.
std::string Describe(JNIEnv* env, jthrowable thrown) {
    std::string text = "a Java exception";
    jclass throwable = env->FindClass("java/lang/Throwable");
    if (!throwable) {
        env->ExceptionClear();
        return text;
    }
    jmethodID toString = env->GetMethodID(throwable, "toString", "()Ljava/lang/String;");
    if (toString) {
        auto description = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
        } else if (auto utf8 = JavaString::ToUtf8(env, description)) {
            text = *utf8;
        }
        if (description) env->DeleteLocalRef(description);
    } else {
        // A failed GetMethodID returns null and leaves its own exception pending.
        env->ExceptionClear();
    }
    env->DeleteLocalRef(throwable);
    return text;
}

} // namespace

std::optional<std::string> JavaException::Take(JNIEnv* env) {
    if (!env->ExceptionCheck()) return std::nullopt;
    jthrowable thrown = env->ExceptionOccurred();
    // Cleared before Describe runs: JNI allows only a few calls while an exception is pending, and
    // FindClass is not one of them.
    env->ExceptionClear();
    std::string text = Describe(env, thrown);
    env->DeleteLocalRef(thrown);
    return text;
}

bool JavaException::Handle(JNIEnv* env, std::string_view call) {
    auto thrown = Take(env);
    if (!thrown) return false;
    Log::Warning("Java bridge: " + std::string(call) + " threw " + *thrown);
    return true;
}

} // namespace engine
