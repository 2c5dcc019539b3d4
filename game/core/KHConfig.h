#pragma once

#include "game/core/KHLevelAddType.h"

#include "engine/resources/SettingsAsset.h"

#include <cstdint>
#include <string>

// The game's settings asset, loaded from "KHConfig" on first access and then kept.
class KHConfig : public engine::SettingsAsset {
public:
    static constexpr const char* ResourcePath = "KHConfig";

    KHLevelAddType m_Type = KHLevelAddType::NextLevel;
    std::int32_t m_OpenLevelNum = 3;
    float m_KHStageTransitionInterval = 8.55f;
    std::string m_AudioRootPath = "Audio/";

    // The loaded asset; a fresh default one (and one line naming the file) when the resource is
    // missing or cannot be read, so callers always get values.
    static KHConfig& SP();
    static void Init() { SP(); }
    // Forgets the loaded asset (tests, a new content folder).
    static void Reset();

    KHLevelAddType Type() const { return m_Type; }
    std::int32_t OpenLevelNum() const { return m_OpenLevelNum; }
    float KHStageTransitionInterval() const { return m_KHStageTransitionInterval; }
    static const std::string& AudioRootPath() { return SP().m_AudioRootPath; }

    static void Register();
};
