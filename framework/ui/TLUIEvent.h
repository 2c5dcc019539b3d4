#pragma once

// The UI framework's event-bus tags. Those that name a panel take its UI id, boxed as a 32-bit
// integer, as the first argument.
struct TLUIEvent {
    static constexpr const char* UICreate = "TLUICreate";
    static constexpr const char* UIShow = "TLUIShow";
    static constexpr const char* UIHide = "TLUIHide";
    static constexpr const char* UIDestory = "TLUIDestory";
    static constexpr const char* UIDestoryAll = "UIDestoryAll";
    static constexpr const char* UIAddCanvas = "TLUIAddCanvas";
    static constexpr const char* UIRemoveCanvas = "UIRemoveCanvas";
    static constexpr const char* UIUserData = "TLUIUserData";
};
