/*
 * Keeps Java objects alive through shared global references and sends the calls on them to
 * JavaCall::Run. Each Call method passes the object and a letter for the result it expects, such
 * as 'Z' for a bool or 'S' for text, and As takes the matching C++ type out of the answer. An
 * empty answer passes through as no value.
 */
#include "engine/platform/JavaObject.h"

#include "engine/platform/JavaCall.h"
#include "engine/platform/JavaException.h"
#include "engine/platform/JavaString.h"
#include "engine/platform/JavaVm.h"

namespace engine {

namespace {

// Without a VM any more (a test that detached it) the reference is simply forgotten.
void ReleaseGlobal(jobject ref) {
    // The last copy may go on any thread, and a JNIEnv belongs to one thread, so it is asked for
    // here and not stored.
    if (JNIEnv* env = JavaVm::Env()) env->DeleteGlobalRef(ref);
}

template <class T> std::optional<T> As(std::optional<JavaCall::Result> result) {
    if (!result) return std::nullopt;
    // std::get throws when the result holds another type, so T has to agree with the letter given
    // to Run.
    return std::get<T>(std::move(*result));
}

} // namespace

JavaObject JavaObject::FromLocal(JNIEnv* env, jobject local) {
    JavaObject object;
    if (!local) return object;
    jobject global = env->NewGlobalRef(local);
    // Deleted even when no global reference could be made: the caller must not use it afterwards,
    // and such a failure looks like Java's null.
    env->DeleteLocalRef(local);
    if (global) object.ref_ = std::shared_ptr<std::remove_pointer_t<jobject>>(global, ReleaseGlobal);
    return object;
}

std::string JavaObject::ClassName() const {
    if (IsNull()) return {};
    const auto cls = CallObject("getClass", "()Ljava/lang/Class;");
    // Empty text is kept for null; "?" marks an object whose class could not be read.
    if (!cls) return "?";
    return cls->CallString("getName", "()Ljava/lang/String;").value_or("?");
}

bool JavaObject::CallVoid(const char* method, const char* signature,
                          std::initializer_list<JavaValue> args) const {
    return JavaCall::Run({Get(), nullptr, {}}, method, signature, args, 'V').has_value();
}

std::optional<bool> JavaObject::CallBool(const char* method, const char* signature,
                                         std::initializer_list<JavaValue> args) const {
    return As<bool>(JavaCall::Run({Get(), nullptr, {}}, method, signature, args, 'Z'));
}

std::optional<std::int32_t> JavaObject::CallInt(const char* method, const char* signature,
                                                std::initializer_list<JavaValue> args) const {
    return As<std::int32_t>(JavaCall::Run({Get(), nullptr, {}}, method, signature, args, 'I'));
}

std::optional<std::string> JavaObject::CallString(const char* method, const char* signature,
                                                  std::initializer_list<JavaValue> args) const {
    return As<std::string>(JavaCall::Run({Get(), nullptr, {}}, method, signature, args, 'S'));
}

std::optional<JavaObject> JavaObject::CallObject(const char* method, const char* signature,
                                                 std::initializer_list<JavaValue> args) const {
    return As<JavaObject>(JavaCall::Run({Get(), nullptr, {}}, method, signature, args, 'L'));
}

} // namespace engine
