#pragma once

#include "framework/core/ITabItemWith1Key.h"

// A record with a primary and a secondary key.
template <class TKey1, class TKey2> class ITabItemWith2Key : public ITabItemWith1Key<TKey1> {
public:
    virtual TKey2 GetKey2() const = 0;
};
