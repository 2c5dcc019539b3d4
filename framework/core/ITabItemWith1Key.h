#pragma once

#include "framework/core/ITabItem.h"

// A record with a primary key.
template <class TKey1> class ITabItemWith1Key : public ITabItem {
public:
    virtual TKey1 GetKey1() const = 0;
};
