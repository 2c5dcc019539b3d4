#pragma once

#include <utility>

namespace engine {

template <class Signature> class Delegate;

// A callback bound to (object, member function), or to a free function. Two delegates are
// equal when they name the same object and the same function, so a caller can rebuild an
// equal delegate later to pause or remove what it registered. Copies are cheap and never
// allocate. The bound object must outlive every call made through the delegate.
template <class R, class... Args> class Delegate<R(Args...)> {
public:
    Delegate() = default;

    template <auto Method, class T> static Delegate Bind(T* object) {
        Delegate d;
        d.object_ = const_cast<void*>(static_cast<const void*>(object));
        d.thunk_ = [](void* o, Args... args) -> R {
            return (static_cast<T*>(o)->*Method)(std::forward<Args>(args)...);
        };
        return d;
    }

    template <auto Function> static Delegate Bind() {
        Delegate d;
        d.thunk_ = [](void*, Args... args) -> R { return Function(std::forward<Args>(args)...); };
        return d;
    }

    // A callable object kept elsewhere (a lambda in a test, a functor member); identity is its address.
    template <class F> static Delegate FromCallable(F* callable) {
        Delegate d;
        d.object_ = callable;
        d.thunk_ = [](void* o, Args... args) -> R { return (*static_cast<F*>(o))(std::forward<Args>(args)...); };
        return d;
    }

    R operator()(Args... args) const { return thunk_(object_, std::forward<Args>(args)...); }
    explicit operator bool() const { return thunk_ != nullptr; }
    const void* Object() const { return object_; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.object_ == b.object_ && a.thunk_ == b.thunk_;
    }

private:
    using Thunk = R (*)(void*, Args...);
    void* object_ = nullptr;
    Thunk thunk_ = nullptr;
};

} // namespace engine
