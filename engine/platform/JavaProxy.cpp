/*
 * Connects Java proxies to C++ handlers through a locked map from numbers to handlers. Create
 * stores the handler under a new number and has Java build a proxy that carries it; a call on that
 * proxy enters NativeInvoke, which looks the number up and runs the handler on the calling thread.
 * Releasing the JavaProxy takes the handler out of the map. RegisterNatives has to succeed before
 * Create can work.
 */
#include "engine/platform/JavaProxy.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/platform/JavaClass.h"
#include "engine/platform/JavaException.h"
#include "engine/platform/JavaString.h"

#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace engine {

namespace {

// Handlers by the number their Java handler carries. Calls may come from any thread.
struct Registry {
    std::mutex lock;
    std::map<std::int64_t, std::shared_ptr<JavaProxy::Handler>> handlers;
    // Numbers are not reused, so a late call on an old proxy cannot reach a newer handler.
    // Counting starts at 1 because 0 marks a JavaProxy that owns no handler.
    std::int64_t nextId = 1;
};

// Never destroyed: proxies held by static objects are released during the process's exit.
Registry& Handlers() {
    static Registry* const registry = new Registry();
    return *registry;
}

// Empty until RegisterNatives finds the class, which Create takes as the bridge not being
// attached.
std::optional<JavaClass>& HandlerClass() {
    static auto* const cls = new std::optional<JavaClass>();
    return *cls;
}

// The returned copy keeps the handler alive once the lock is released: a proxy may be released
// while its handler runs, and a handler may itself create or release proxies without waiting on
// this lock.
std::shared_ptr<JavaProxy::Handler> FindHandler(std::int64_t id) {
    std::lock_guard guard(Handlers().lock);
    auto found = Handlers().handlers.find(id);
    return found == Handlers().handlers.end() ? nullptr : found->second;
}

// The native half of NativeInvocationHandler.invoke. Nothing may escape into Java: C++
// exceptions end here, and no Java exception is left pending.
void JNICALL NativeInvoke(JNIEnv* env, jclass, jlong id, jstring method, jobjectArray args) {
    const std::string name = JavaString::ToUtf8(env, method).value_or("?");
    const auto handler = FindHandler(id);
    if (!handler) {
        MainThreadQueue::Warning("Java bridge: a call of " + name + " reached a proxy that is gone");
        return;
    }
    try {
        (*handler)(JavaInvocation(env, name, args));
    } catch (const std::exception& e) {
        MainThreadQueue::Warning("Java bridge: the handler of " + name + " failed: " + e.what());
    } catch (...) {
        MainThreadQueue::Warning("Java bridge: the handler of " + name + " failed");
    }
    if (env->ExceptionCheck()) env->ExceptionClear();
}

} // namespace

bool JavaProxy::RegisterNatives(JNIEnv* env) {
    JavaInvocation::CacheClasses(env);
    HandlerClass() = JavaClass::Find(HandlerClassName);
    if (!HandlerClass()) {
        Log::Error(std::string("Java bridge: no class ") + HandlerClassName + ": Java cannot call the game");
        return false;
    }
    static const JNINativeMethod methods[] = {
        {const_cast<char*>("nativeInvoke"), const_cast<char*>("(JLjava/lang/String;[Ljava/lang/Object;)V"),
         reinterpret_cast<void*>(&NativeInvoke)},
    };
    if (env->RegisterNatives(HandlerClass()->Get(), methods, 1) != 0) {
        JavaException::Handle(env, "registering the proxy's native method");
        // Forgotten again, so that Create refuses instead of building proxies whose native method
        // is not bound.
        HandlerClass().reset();
        return false;
    }
    return true;
}

std::optional<JavaProxy> JavaProxy::Create(std::string_view interfaceName, Handler handler) {
    if (!HandlerClass()) {
        Log::Error("Java bridge: no proxy for " + std::string(interfaceName) +
                   ": the bridge is not attached");
        return std::nullopt;
    }
    const auto iface = JavaClass::Find(interfaceName);
    if (!iface) return std::nullopt;
    std::int64_t id = 0;
    {
        // Stored before newProxy runs, so the handler is in place as soon as Java can call the
        // object. The lock ends before the call into Java.
        std::lock_guard guard(Handlers().lock);
        id = Handlers().nextId++;
        Handlers().handlers.emplace(id, std::make_shared<Handler>(std::move(handler)));
    }
    auto object = HandlerClass()->CallStaticObject("newProxy", "(Ljava/lang/Class;J)Ljava/lang/Object;",
                                                   {iface->ClassObject(), id});
    JavaProxy proxy(id, object.value_or(JavaObject()));
    if (proxy.object_.IsNull()) return std::nullopt; // the proxy's destructor drops the handler
    return proxy;
}

// Leaves 0 in the source, so its destructor does not erase the handler that now belongs here.
JavaProxy::JavaProxy(JavaProxy&& other) noexcept
    : id_(std::exchange(other.id_, 0)), object_(std::move(other.object_)) {}

JavaProxy& JavaProxy::operator=(JavaProxy&& other) noexcept {
    if (this != &other) {
        // The old number has to be given up before it is overwritten, or its handler would stay in
        // the map.
        Release();
        id_ = std::exchange(other.id_, 0);
        object_ = std::move(other.object_);
    }
    return *this;
}

JavaProxy::~JavaProxy() {
    Release();
}

void JavaProxy::Release() {
    if (id_ == 0) return;
    std::lock_guard guard(Handlers().lock);
    Handlers().handlers.erase(id_);
    id_ = 0;
}

std::size_t JavaProxy::LiveCount() {
    std::lock_guard guard(Handlers().lock);
    return Handlers().handlers.size();
}

} // namespace engine
