#include "engine/platform/JavaVm.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/platform/JavaMessages.h"
#include "engine/platform/JavaProxy.h"

#include <atomic>

namespace engine {

namespace {

// Read from callbacks on Java's threads as well as from the main thread.
std::atomic<JavaVM*> currentVm{nullptr};

} // namespace

bool JavaVm::Attach(JavaVM* vm) {
    currentVm.store(vm);
    JNIEnv* env = Env();
    if (!env) {
        Log::Error("Java bridge: the VM gave no environment to the main thread");
        currentVm.store(nullptr);
        return false;
    }
    MainThreadQueue::MarkMainThread();
    const bool proxies = JavaProxy::RegisterNatives(env);
    const bool messages = JavaMessages::RegisterNatives(env);
    return proxies && messages;
}

void JavaVm::Detach() {
    currentVm.store(nullptr);
}

bool JavaVm::Available() {
    return currentVm.load() != nullptr;
}

JavaVM* JavaVm::Vm() {
    return currentVm.load();
}

JNIEnv* JavaVm::Env() {
    JavaVM* vm = currentVm.load();
    if (!vm) return nullptr;
    void* env = nullptr;
    const jint got = vm->GetEnv(&env, JNI_VERSION_1_6);
    if (got == JNI_OK) return static_cast<JNIEnv*>(env);
    if (got != JNI_EDETACHED) return nullptr;
    // A thread of our own: attached for good, as the engine's threads live for the run.
    JNIEnv* attached = nullptr;
#if defined(__ANDROID__)
    if (vm->AttachCurrentThread(&attached, nullptr) != JNI_OK) return nullptr;
#else
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr) != JNI_OK) return nullptr;
#endif
    return attached;
}

} // namespace engine
