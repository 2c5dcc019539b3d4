/*
 * Finds a Java class by name and makes static calls and constructor calls on it. Find stores the
 * class reference and a dotted name; each call then passes both to JavaCall::Run with no object,
 * which is what marks it as static or as a constructor. The letter passed last states the expected
 * result, and As unpacks the matching value, while a failed call comes through as an empty
 * optional.
 */
#include "engine/platform/JavaClass.h"

#include "engine/core/Log.h"
#include "engine/platform/JavaCall.h"
#include "engine/platform/JavaException.h"
#include "engine/platform/JavaVm.h"

#include <algorithm>

namespace engine {

namespace {

// std::get throws when another alternative is held, so T has to agree with the letter given to
// JavaCall::Run, such as bool with 'Z' or int32 with 'I'.
template <class T> std::optional<T> As(std::optional<JavaCall::Result> result) {
    if (!result) return std::nullopt;
    return std::get<T>(std::move(*result));
}

} // namespace

std::optional<JavaClass> JavaClass::Find(std::string_view name) {
    JNIEnv* env = JavaVm::Env();
    if (!env) {
        Log::Error("Java bridge: no Java VM to find " + std::string(name));
        return std::nullopt;
    }
    std::string path(name);
    // JNI wants slashes, so "java.lang.String" and "java/lang/String" both work. The stored name
    // is turned back to dots for the log.
    std::replace(path.begin(), path.end(), '.', '/');
    jclass local = env->FindClass(path.c_str());
    // The exception is handled first, even when `local` is null, so that a failed lookup leaves
    // nothing pending.
    if (JavaException::Handle(env, "finding class " + std::string(name)) || !local) return std::nullopt;
    JavaClass found;
    found.name_ = path;
    std::replace(found.name_.begin(), found.name_.end(), '/', '.');
    found.class_ = JavaObject::FromLocal(env, local);
    if (found.class_.IsNull()) return std::nullopt;
    return found;
}

std::optional<JavaObject> JavaClass::New(const char* signature, std::initializer_list<JavaValue> args) const {
    // 'V' matches the constructor's signature, such as "(I)V". The result is still the new object,
    // because JavaCall treats "<init>" separately.
    return As<JavaObject>(JavaCall::Run({nullptr, Get(), name_}, "<init>", signature, args, 'V'));
}

bool JavaClass::CallStaticVoid(const char* method, const char* signature,
                               std::initializer_list<JavaValue> args) const {
    // A successful void call returns an optional holding an empty variant, so having a value is
    // what tells success from failure.
    return JavaCall::Run({nullptr, Get(), name_}, method, signature, args, 'V').has_value();
}

std::optional<bool> JavaClass::CallStaticBool(const char* method, const char* signature,
                                              std::initializer_list<JavaValue> args) const {
    return As<bool>(JavaCall::Run({nullptr, Get(), name_}, method, signature, args, 'Z'));
}

std::optional<std::int32_t> JavaClass::CallStaticInt(const char* method, const char* signature,
                                                     std::initializer_list<JavaValue> args) const {
    return As<std::int32_t>(JavaCall::Run({nullptr, Get(), name_}, method, signature, args, 'I'));
}

std::optional<std::string> JavaClass::CallStaticString(const char* method, const char* signature,
                                                       std::initializer_list<JavaValue> args) const {
    // An empty optional means that the call failed. A returned text that could not be converted
    // arrives as an empty string instead.
    return As<std::string>(JavaCall::Run({nullptr, Get(), name_}, method, signature, args, 'S'));
}

std::optional<JavaObject> JavaClass::CallStaticObject(const char* method, const char* signature,
                                                      std::initializer_list<JavaValue> args) const {
    return As<JavaObject>(JavaCall::Run({nullptr, Get(), name_}, method, signature, args, 'L'));
}

} // namespace engine
