#pragma once

#include <cstdint>

// Run-time state shared by this game's own pieces: the paging numbers of the paged level
// selection and a few level flags between level machines and the HUD's stage buttons.
// Never saved: every run starts from the initial values.
class DVInstance {
public:
    // Created on first use and kept for the run.
    static DVInstance& SP();

    // The 0-based page of the level after `level`, bounded by the last page of the scene last shown.
    std::int32_t XGLevelToCount(std::int32_t level) const;

    bool IsL45S2Bool = false;
    bool IsL45S1Bool = false;
    bool IsL24Bool = false;
    bool L24Guide = false;
    std::int32_t m_count = 0;
    std::int32_t XGCurPage = 0;
    std::int32_t XGPage = 0;
};
