#pragma once

// A component on a collider's object that can veto the scene raycaster's hit on that object, so the
// pointer reaches whatever lies behind it. Non-const: a filter may consult and update its own state.
class ITLRaycastFilter {
public:
    virtual ~ITLRaycastFilter() = default;
    virtual bool IsRaycastValid() = 0;

protected:
    ITLRaycastFilter() = default;
    ITLRaycastFilter(const ITLRaycastFilter&) = default;
    ITLRaycastFilter& operator=(const ITLRaycastFilter&) = default;
};
