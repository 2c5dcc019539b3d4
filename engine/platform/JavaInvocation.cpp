/*
 * Reads the arguments of a Java call out of their Object array, one index at a time and only when
 * asked. CacheClasses has to run first: it stores global references to String and Number and the
 * id of doubleValue, and Text and Number answer no value while what they need is absent. Each read
 * deletes the local reference it made before it returns.
 */
#include "engine/platform/JavaInvocation.h"

#include "engine/platform/JavaString.h"

namespace engine {

namespace {

struct Classes {
    jclass string = nullptr;
    jclass number = nullptr;
    jmethodID doubleValue = nullptr;
};

Classes& Cached() {
    static Classes classes;
    return classes;
}

// FindClass gives a local reference that ends with the current native call, so a global one is
// kept in its place.
jclass Global(JNIEnv* env, const char* name) {
    jclass local = env->FindClass(name);
    if (!local) {
        env->ExceptionClear();
        return nullptr;
    }
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return global;
}

} // namespace

bool JavaInvocation::CacheClasses(JNIEnv* env) {
    Classes& c = Cached();
    if (c.doubleValue) return true;
    // Kept for the run: the classes of java.lang are never unloaded.
    c.string = Global(env, "java/lang/String");
    c.number = Global(env, "java/lang/Number");
    if (c.number) c.doubleValue = env->GetMethodID(c.number, "doubleValue", "()D");
    if (!c.doubleValue) env->ExceptionClear();
    return c.string && c.doubleValue;
}

JavaInvocation::JavaInvocation(JNIEnv* env, std::string method, jobjectArray args)
    : env_(env), method_(std::move(method)), args_(args) {
    // A null array, which Java's Proxy passes for a method without arguments, leaves count_ at 0,
    // so each index is out of range.
    if (args_) count_ = static_cast<std::size_t>(env_->GetArrayLength(args_));
}

std::optional<std::string> JavaInvocation::Text(std::size_t index) const {
    if (index >= count_ || !Cached().string) return std::nullopt;
    jobject arg = env_->GetObjectArrayElement(args_, static_cast<jsize>(index));
    std::optional<std::string> text;
    if (arg && env_->IsInstanceOf(arg, Cached().string))
        text = JavaString::ToUtf8(env_, static_cast<jstring>(arg));
    if (arg) env_->DeleteLocalRef(arg);
    return text;
}

std::optional<double> JavaInvocation::Number(std::size_t index) const {
    if (index >= count_ || !Cached().doubleValue) return std::nullopt;
    jobject arg = env_->GetObjectArrayElement(args_, static_cast<jsize>(index));
    std::optional<double> number;
    if (arg && env_->IsInstanceOf(arg, Cached().number)) {
        // doubleValue is virtual, so one method id serves all the boxed types: an Integer 3 reads
        // as 3.0.
        const jdouble value = env_->CallDoubleMethod(arg, Cached().doubleValue);
        if (env_->ExceptionCheck())
            env_->ExceptionClear();
        else
            number = value;
    }
    if (arg) env_->DeleteLocalRef(arg);
    return number;
}

} // namespace engine
