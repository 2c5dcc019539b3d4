/*
 * Runs one Java method, static method or constructor from a JNI signature and a list of C++
 * values. JavaCall::Run fetches the thread's environment and hands over to an Invocation, which
 * checks the signature, opens a local frame, converts the arguments, looks up the method and calls
 * it. Failures leave by two doors: Refuse logs an error for a call that does not fit, Threw takes
 * and logs a pending Java exception, and both yield an empty optional. Results are converted while
 * the frame is still open, because its local references end with it.
 */
#include "engine/platform/JavaCall.h"

#include "engine/core/Log.h"
#include "engine/platform/JavaException.h"
#include "engine/platform/JavaSignature.h"
#include "engine/platform/JavaString.h"
#include "engine/platform/JavaVm.h"

#include <vector>

namespace engine {

namespace {

constexpr std::string_view kStringType = "Ljava/lang/String;";

// In JNI signatures a class type starts with L and an array with [. Primitives are single letters.
bool IsReference(std::string_view type) {
    return !type.empty() && (type[0] == 'L' || type[0] == '[');
}

// Types a text argument may be passed as.
bool TakesText(std::string_view type) {
    return type == kStringType || type == "Ljava/lang/Object;" || type == "Ljava/lang/CharSequence;";
}

// Compares the signature's result type with the kind the caller expects. "[I" does not fit 'I',
// because the length must be 1, but it fits 'L' as an array. An unknown kind fits nothing.
bool ResultFits(const std::string& result, char kind) {
    switch (kind) {
    case 'V':
    case 'Z':
    case 'I':
        return result.size() == 1 && result[0] == kind;
    case 'S':
        return result == kStringType;
    case 'L':
        return IsReference(result);
    default:
        return false;
    }
}

// A String[] of `texts`, or null with an exception pending.
jobjectArray NewTextArray(JNIEnv* env, const JavaValue::Texts& texts) {
    jclass stringClass = env->FindClass("java/lang/String");
    if (!stringClass) return nullptr;
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(texts.size()), stringClass, nullptr);
    if (!array) return nullptr;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Each text's local reference is released once the array holds it, so a long list does not
        // fill up the call's frame.
        jstring text = JavaString::ToJava(env, texts[i]);
        if (!text) return nullptr;
        env->SetObjectArrayElement(array, static_cast<jsize>(i), text);
        env->DeleteLocalRef(text);
    }
    return array;
}

// The jvalue for one argument, or false when it does not fit the parameter type. Local references
// made here are released with the call's frame.
bool ToJava(JNIEnv* env, const JavaValue& arg, std::string_view type, jvalue& out, bool& threw) {
    const auto& v = arg.Get();
    if (type == "Z" && std::holds_alternative<bool>(v)) {
        out.z = std::get<bool>(v) ? JNI_TRUE : JNI_FALSE;
    } else if (type == "I" && std::holds_alternative<std::int32_t>(v)) {
        out.i = std::get<std::int32_t>(v);
    } else if (type == "J" && std::holds_alternative<std::int64_t>(v)) {
        out.j = std::get<std::int64_t>(v);
    } else if (type == "J" && std::holds_alternative<std::int32_t>(v)) {
        out.j = std::get<std::int32_t>(v);
    } else if (type == "F" && std::holds_alternative<float>(v)) {
        out.f = std::get<float>(v);
    } else if (type == "D" && std::holds_alternative<double>(v)) {
        out.d = std::get<double>(v);
    } else if (type == "D" && std::holds_alternative<float>(v)) {
        out.d = std::get<float>(v);
    } else if (TakesText(type) && std::holds_alternative<std::string>(v)) {
        out.l = JavaString::ToJava(env, std::get<std::string>(v));
        // The type did fit, so the function still returns true. `threw` tells the caller that an
        // exception is pending instead.
        threw = out.l == nullptr;
    } else if (type == "[Ljava/lang/String;" && std::holds_alternative<JavaValue::Texts>(v)) {
        out.l = NewTextArray(env, std::get<JavaValue::Texts>(v));
        threw = out.l == nullptr;
    } else if (IsReference(type) && std::holds_alternative<const JavaObject*>(v)) {
        // Only checks that the parameter is a reference. Passing an object of the right class is
        // up to the caller.
        out.l = std::get<const JavaObject*>(v)->Get();
    } else if (IsReference(type) && std::holds_alternative<JavaNull>(v)) {
        out.l = nullptr;
    } else {
        return false;
    }
    return true;
}

// For the log only; releases what it makes, as it may run outside the call's frame.
std::string ClassNameOf(JNIEnv* env, jclass cls) {
    std::string name = "?";
    jclass classClass = env->FindClass("java/lang/Class");
    jmethodID getName =
        classClass ? env->GetMethodID(classClass, "getName", "()Ljava/lang/String;") : nullptr;
    if (getName) {
        auto text = static_cast<jstring>(env->CallObjectMethod(cls, getName));
        // With an exception pending the text must not be read, as most JNI functions may not be
        // called in that state. The name then stays "?".
        if (!env->ExceptionCheck()) name = JavaString::ToUtf8(env, text).value_or("?");
        if (text) env->DeleteLocalRef(text);
    }
    // Drops whatever the lookups or the call threw, so that writing a log line leaves no exception
    // behind.
    env->ExceptionClear();
    if (classClass) env->DeleteLocalRef(classClass);
    return name;
}

// Pops the call's local frame on every way out.
class LocalFrame {
public:
    // A failed push leaves an OutOfMemoryError pending. It is cleared here so that the caller can
    // log the refusal, and the destructor then skips the pop.
    LocalFrame(JNIEnv* env, jint capacity) : env_(env), pushed_(env->PushLocalFrame(capacity) == 0) {
        if (!pushed_) env_->ExceptionClear();
    }
    ~LocalFrame() {
        // Null means that no reference is carried out of the frame, so anything worth keeping must
        // have been converted before.
        if (pushed_) env_->PopLocalFrame(nullptr);
    }
    // A copy would pop the same frame twice.
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    bool Pushed() const { return pushed_; }

private:
    JNIEnv* env_;
    bool pushed_;
};

// The state of a single call. It keeps the target by reference and the method name as a bare
// pointer, so both must outlive it; JavaCall::Run uses it as a temporary within one statement.
class Invocation {
public:
    Invocation(JNIEnv* env, const JavaCall::Target& target, const char* method)
        : env_(env), target_(target), method_(method) {}

    std::optional<JavaCall::Result> Run(const char* signatureText, std::initializer_list<JavaValue> args,
                                        char resultKind) {
        const auto signature = JavaSignature::Parse(signatureText);
        // Checked before the frame is opened or any argument converted. The equal counts also make
        // indexing `parameters` by argument safe further down.
        if (!signature || !ResultFits(signature->result, resultKind) ||
            signature->parameters.size() != args.size())
            return Refuse(std::string("signature ") + signatureText + " does not fit the call");
        // An argument may need a local reference of its own, and the class, the answer and
        // temporaries need some too: three arguments ask for 11.
        LocalFrame frame(env_, static_cast<jint>(args.size()) + 8);
        if (!frame.Pushed()) return Refuse("no room for local references");
        // For an object its runtime class is used, so methods that only the subclass has are found
        // as well.
        jclass cls = target_.object ? env_->GetObjectClass(target_.object) : target_.cls;
        if (!cls) return Refuse("no object to call");
        std::vector<jvalue> values(args.size());
        std::size_t index = 0;
        for (const JavaValue& arg : args) {
            bool threw = false;
            // False means that the value has the wrong type, a mistake in the call. A matching
            // value whose conversion failed in Java sets `threw` and is logged as an exception.
            if (!ToJava(env_, arg, signature->parameters[index], values[index], threw))
                return Refuse("argument " + std::to_string(index + 1) + " is not a " +
                              signature->parameters[index]);
            if (threw) return Threw(cls);
            ++index;
        }
        // A constructor has no object yet, but JNI looks it up as an instance method.
        const bool isStatic = !target_.object && std::string_view(method_) != "<init>";
        jmethodID id = isStatic ? env_->GetStaticMethodID(cls, method_, signatureText)
                                : env_->GetMethodID(cls, method_, signatureText);
        if (!id) return Threw(cls);
        JavaCall::Result result = Invoke(cls, id, isStatic, signature->result, values.data());
        // Comes before the result is used, since a call that threw returns a meaningless value.
        if (env_->ExceptionCheck()) return Threw(cls);
        return result;
    }

private:
    JavaCall::Result Invoke(jclass cls, jmethodID id, bool isStatic, const std::string& type,
                            const jvalue* args) {
        // Must come before the switch: a constructor's signature ends in V, and the void case
        // would call it as a method instead of creating an object.
        if (std::string_view(method_) == "<init>") return Keep(env_->NewObjectA(cls, id, args));
        jobject obj = target_.object;
        switch (type[0]) {
        case 'V':
            isStatic ? env_->CallStaticVoidMethodA(cls, id, args) : env_->CallVoidMethodA(obj, id, args);
            return std::monostate{};
        case 'Z':
            return (isStatic ? env_->CallStaticBooleanMethodA(cls, id, args)
                             : env_->CallBooleanMethodA(obj, id, args)) == JNI_TRUE;
        case 'I':
            return static_cast<std::int32_t>(isStatic ? env_->CallStaticIntMethodA(cls, id, args)
                                                      : env_->CallIntMethodA(obj, id, args));
        default:
            break;
        }
        jobject answer =
            isStatic ? env_->CallStaticObjectMethodA(cls, id, args) : env_->CallObjectMethodA(obj, id, args);
        if (type == kStringType && !env_->ExceptionCheck())
            return JavaString::ToUtf8(env_, static_cast<jstring>(answer)).value_or(std::string());
        return Keep(answer);
    }

    JavaCall::Result Keep(jobject local) {
        // This empty result is only a filler: Run sees the same pending exception next and
        // discards it.
        if (env_->ExceptionCheck()) return std::monostate{};
        return JavaObject::FromLocal(env_, local);
    }

    std::string Describe(jclass cls) const {
        if (!target_.className.empty()) return std::string(target_.className) + "." + method_;
        std::string name = "?";
        if (cls) {
            name = ClassNameOf(env_, cls);
        } else if (target_.object) {
            // Reached when Refuse passes no class for a call on an object. The reference is
            // deleted by hand because a refusal can come before the frame is opened.
            jclass own = env_->GetObjectClass(target_.object);
            name = ClassNameOf(env_, own);
            env_->DeleteLocalRef(own);
        }
        return name + "." + method_;
    }

    // Returns nullopt_t so that callers can log and leave in one statement. It runs before the
    // frame closes, so `cls` is still valid for the description.
    std::nullopt_t Threw(jclass cls) {
        // The description itself calls Java: take the exception out first.
        const auto thrown = JavaException::Take(env_);
        Log::Warning("Java bridge: " + Describe(cls) + " threw " +
                     thrown.value_or("nothing it could describe"));
        return std::nullopt;
    }

    std::nullopt_t Refuse(const std::string& why) {
        Log::Error("Java bridge: cannot call " + Describe(target_.cls) + ": " + why);
        return std::nullopt;
    }

    JNIEnv* env_;
    const JavaCall::Target& target_;
    const char* method_;
};

} // namespace

std::optional<JavaCall::Result> JavaCall::Run(const Target& target, const char* method, const char* signature,
                                              std::initializer_list<JavaValue> args, char resultKind) {
    JNIEnv* env = JavaVm::Env();
    // Without an environment no JNI call is possible, not even the class name lookup, so the
    // message uses only the name given in the target.
    if (!env) {
        Log::Error(std::string("Java bridge: no Java VM for ") + std::string(target.className) + "." +
                   method);
        return std::nullopt;
    }
    return Invocation(env, target, method).Run(signature, args, resultKind);
}

} // namespace engine
