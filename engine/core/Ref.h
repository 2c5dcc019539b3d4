#pragma once

#include <memory>

namespace engine {

class Object;

// Shared between an object and every handle to it; the object clears it when it dies.
struct ObjectLife {
    Object* object = nullptr;
};

// Weak handle to an engine object: reads as empty once the object is destroyed.
// A raw pointer taken from a handle must not outlive the call that took it.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object); // defined in Object.h, which knows how to reach the life block

    T* Get() const { return life_ && life_->object ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Ref(); }

    // Identity of the referenced object, stable even after it died (null for an empty handle).
    const ObjectLife* Identity() const { return life_.get(); }

    template <class U> Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    // Two empty handles are equal; live handles are equal when they name the same object.
    template <class U> friend bool operator==(const Ref<T>& a, const Ref<U>& b) {
        if (!a || !b) return !a && !b;
        return a.life_ == b.life_;
    }
    friend bool operator==(const Ref<T>& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    template <class U> friend class Ref;
    std::shared_ptr<ObjectLife> life_;
    T* ptr_ = nullptr;
};

} // namespace engine
