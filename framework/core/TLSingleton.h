#pragma once

#include "framework/core/TLIdentity.h"

// A lazily created, never destroyed instance of T, reached through T::SP().
// T derives from TLSingleton<T> and has a parameterless constructor. The identity lets the
// instance own event-bus and scheduler registrations by passing `this`.
template <class T> class TLSingleton : public TLIdentity {
public:
    static T& SP() {
        // Never destroyed: services stay usable from other services' teardown at exit.
        static T* const instance = SingleNested::Create();
        return *instance;
    }

protected:
    TLSingleton() = default;
    ~TLSingleton() = default;

private:
    struct SingleNested {
        static T* Create() { return new T(); }
    };
};
