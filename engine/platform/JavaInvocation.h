#pragma once

#include <jni.h>

#include <cstddef>
#include <optional>
#include <string>

namespace engine {

// One call of a Java interface method on a JavaProxy, as the C++ handler sees it: the method's
// name and its arguments, boxed as Java passes them to a proxy. Valid only during the call, on
// the thread Java made it on.
class JavaInvocation {
public:
    JavaInvocation(JNIEnv* env, std::string method, jobjectArray args);

    const std::string& Method() const { return method_; }
    std::size_t Count() const { return count_; }

    // The argument as text; no value for null, a missing argument or anything but a String.
    std::optional<std::string> Text(std::size_t index) const;
    // The argument as a number (a boxed Float, Integer, Double ...); no value otherwise.
    std::optional<double> Number(std::size_t index) const;

    // The Java classes these reads test against, looked up once on the main thread.
    static bool CacheClasses(JNIEnv* env);

private:
    JNIEnv* env_;
    std::string method_;
    jobjectArray args_;
    std::size_t count_ = 0;
};

} // namespace engine
