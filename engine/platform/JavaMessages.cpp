/*
 * Carries a message from Java to a scene object in two steps. NativeSend, which RegisterNatives
 * binds to the Java method, copies the three strings to UTF-8 on the calling thread and Post
 * queues them; Deliver runs later from the queue and looks up the world and the object only then.
 * The object therefore has to exist at delivery, not at sending.
 */
#include "engine/platform/JavaMessages.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Variant.h"
#include "engine/core/World.h"
#include "engine/platform/JavaClass.h"
#include "engine/platform/JavaException.h"
#include "engine/platform/JavaString.h"
#include "engine/resources/TypeRegistry.h"

#include <array>
#include <utility>

namespace engine {

namespace {

void JNICALL NativeSend(JNIEnv* env, jclass, jstring objectName, jstring method, jstring message) {
    auto object = JavaString::ToUtf8(env, objectName);
    auto name = JavaString::ToUtf8(env, method);
    if (!object || !name) {
        MainThreadQueue::Warning("Java bridge: a message without an object or a method name was dropped");
        return;
    }
    // A null message goes on as empty text; only the object and the method name are required.
    JavaMessages::Post(std::move(*object), std::move(*name), JavaString::ToUtf8(env, message).value_or(""));
}

} // namespace

void JavaMessages::Post(std::string objectName, std::string method, std::string message) {
    // The lambda owns its strings, because the sender's references may be gone by the time it
    // runs.
    MainThreadQueue::Post([objectName = std::move(objectName), method = std::move(method),
                           message = std::move(message)] { Deliver(objectName, method, message); });
}

void JavaMessages::Deliver(const std::string& objectName, const std::string& method,
                           const std::string& message) {
    World* world = World::Current();
    // Only root objects by name: a message cannot walk into an object's children.
    GameObject* target =
        world && objectName.find('/') == std::string::npos ? world->FindByPath(objectName) : nullptr;
    const std::array<Variant, 1> args{Variant(message)};
    // A missing world, a name with a slash, an unknown object and an object that does not answer
    // all end in the same warning.
    if (target && TypeRegistry::Instance().SendMessage(*target, method, args) > 0) return;
    Log::Warning("Java bridge: no object '" + objectName + "' answers " + method);
}

bool JavaMessages::RegisterNatives(JNIEnv* env) {
    const auto cls = JavaClass::Find(ClassName);
    if (!cls) return false;
    static const JNINativeMethod methods[] = {
        {const_cast<char*>("send"),
         const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&NativeSend)},
    };
    // JNI returns 0 for success.
    if (env->RegisterNatives(cls->Get(), methods, 1) == 0) return true;
    JavaException::Handle(env, "registering the message bridge's native method");
    return false;
}

} // namespace engine
