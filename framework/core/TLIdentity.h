#pragma once

#include <cstdint>

// What a framework object that is not a scene component derives from to own event-bus and
// scheduler registrations (panel controllers, managers, singletons). Its id comes from the
// engine objects' sequence, so it never equals a component's, and is never reused. When the
// object dies, its registrations on the current bus and scheduler are dropped.
class TLIdentity {
public:
    TLIdentity();
    // A copy is another owner: it gets its own id, and assignment keeps each side's.
    TLIdentity(const TLIdentity&) : TLIdentity() {}
    TLIdentity& operator=(const TLIdentity&) { return *this; }
    ~TLIdentity();

    std::int64_t OwnerId() const { return m_ownerId; }

private:
    std::int64_t m_ownerId;
};
