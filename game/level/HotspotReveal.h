#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

class HotspotOutlines;

// Help for a stuck player: a long press on an empty part of the scene outlines every object a tap
// or a drop would reach right now (what the pointer's raycast hits first, UI in front included, so
// covered, hidden or inactive objects never show), and the outlines fade when the finger lifts.
// Off when the player record's preference says so.
class HotspotReveal : public engine::Component {
public:
    static constexpr const char* PreferenceKey = "HotspotReveal";
    static constexpr float kHoldSeconds = 0.5f;
    // A press that wanders farther than this is a drag, not a long press.
    static constexpr float kStillPixels = 24;
    static constexpr float kFadeInSeconds = 0.15f;
    static constexpr float kFadeOutSeconds = 0.35f;
    // The screen is probed on a grid this fine; smaller objects than that are not in the game.
    static constexpr int kProbePixels = 16;

    void Awake() override;
    void Update() override;

    // Whether the player has the reveal (the settings' preference, on unless turned off).
    static bool Enabled();
    static void SetEnabled(bool enabled);

    // The objects outlined now, in the order found.
    const std::vector<engine::Ref<engine::GameObject>>& Revealed() const { return m_Revealed; }
    bool IsRevealed(const engine::GameObject& object) const;

    static void Register();

private:
    void OnPress(engine::Vec2 at);
    void Reveal();
    void Hide();
    void Fade(float seconds);
    void CollectReachable();
    // The object a tap at `at` would reach first, if it is a scene object; null for UI or nothing.
    engine::GameObject* SceneObjectAt(engine::Vec2 at) const;
    bool NothingAt(engine::Vec2 at) const;

    engine::Ref<HotspotOutlines> m_Outlines;
    std::vector<engine::Ref<engine::GameObject>> m_Revealed;
    bool m_Pressing = false, m_PressOnEmpty = false, m_Shown = false;
    float m_PressTime = 0;
    engine::Vec2 m_PressAt{};
};
