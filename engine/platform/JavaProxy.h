#pragma once

#include "engine/platform/JavaInvocation.h"
#include "engine/platform/JavaObject.h"

#include <jni.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace engine {

// A Java object implementing a Java interface, whose every call reaches a C++ handler on the
// thread Java calls it on (not necessarily the main thread: hand work over, see MainThreadQueue).
// The Java side knows the handler by a number, never by an address: a call that arrives after
// the proxy is gone finds no handler and is dropped with one log line. Move-only.
class JavaProxy {
public:
    using Handler = std::function<void(const JavaInvocation&)>;

    static constexpr const char* HandlerClassName = "com.lockroom.engine.NativeInvocationHandler";

    // No value (one log line) without a VM, without the interface or without the engine's
    // handler class.
    static std::optional<JavaProxy> Create(std::string_view interfaceName, Handler handler);

    JavaProxy(JavaProxy&& other) noexcept;
    JavaProxy& operator=(JavaProxy&& other) noexcept;
    JavaProxy(const JavaProxy&) = delete;
    JavaProxy& operator=(const JavaProxy&) = delete;
    ~JavaProxy();

    // The object to hand to Java.
    const JavaObject& Object() const { return object_; }

    // Called by JavaVm::Attach on the main thread.
    static bool RegisterNatives(JNIEnv* env);
    // Proxies whose handler is registered now (tests of their release).
    static std::size_t LiveCount();

private:
    JavaProxy(std::int64_t id, JavaObject object) : id_(id), object_(std::move(object)) {}
    void Release();

    std::int64_t id_ = 0;
    JavaObject object_;
};

} // namespace engine
