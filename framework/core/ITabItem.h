#pragma once

// Marker base of every table record type.
class ITabItem {
public:
    virtual ~ITabItem() = default;

protected:
    ITabItem() = default;
    ITabItem(const ITabItem&) = default;
    ITabItem& operator=(const ITabItem&) = default;
};
