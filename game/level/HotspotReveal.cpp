/*
 * Outlines the scene objects a touch can reach while a finger is held still on an empty spot.
 * Update drives it: it records the press, cancels the hold when the finger moves, calls Reveal
 * once the hold time is over and Hide on release, then steps the fade. Reveal probes the screen on
 * a grid through the event system and turns each object found into a box for the HotspotOutlines
 * component that Awake adds.
 */
#include "game/level/HotspotReveal.h"

#include "game/level/HotspotOutlines.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/core/Transform.h"
#include "engine/events/EventSystem.h"
#include "engine/events/PointerEventData.h"
#include "engine/events/RaycastResult.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/resources/TypeBuilder.h"

#include <algorithm>
#include <cmath>

namespace {

// One list shared by all probes, so that a scan of the whole screen can reuse its storage.
std::vector<engine::RaycastResult>& Scratch() {
    static std::vector<engine::RaycastResult> results;
    return results;
}

// The returned pointer leads into the shared list and is good only until the next call clears it.
// Without an event system nothing is hit.
const engine::RaycastResult* FirstHit(engine::Vec2 at) {
    engine::EventSystem* system = engine::EventSystem::current();
    if (!system) return nullptr;
    engine::PointerEventData probe(system);
    probe.position = at;
    auto& results = Scratch();
    results.clear();
    system->RaycastAll(probe, results);
    for (const engine::RaycastResult& r : results)
        if (r.gameObject) return &r;
    return nullptr;
}

// A position of (2, 1), scale (-2, 1), offset (0.5, 0) and size (1, 2) give centre (1, 1) and size
// (2, 2); abs keeps the size positive for mirrored objects. Without a box collider the size is one
// unit times the scale.
HotspotOutlines::Box BoxOf(const engine::GameObject& object) {
    const auto* collider = object.GetComponent<engine::BoxCollider2D>();
    const engine::Vec3 position = object.transform().Position();
    const engine::Vec3 scale = object.transform().LossyScale();
    const engine::Vec2 size = collider ? collider->size : engine::Vec2{1, 1};
    const engine::Vec2 offset = collider ? collider->offset : engine::Vec2{};
    return {{position.x + offset.x * scale.x, position.y + offset.y * scale.y},
            {std::abs(size.x * scale.x), std::abs(size.y * scale.y)}};
}

} // namespace

bool HotspotReveal::Enabled() {
    // The default of 1 keeps the reveal on until the player's preference says otherwise.
    return engine::PlayerPrefs::GetInt(PreferenceKey, 1) != 0;
}

void HotspotReveal::SetEnabled(bool enabled) {
    engine::PlayerPrefs::SetInt(PreferenceKey, enabled ? 1 : 0);
}

void HotspotReveal::Awake() {
    m_Outlines = engine::Ref<HotspotOutlines>(gameObject().AddComponent<HotspotOutlines>());
    // Above every room object, below the UI (which draws after the world).
    m_Outlines->sortingOrder = 32000;
}

bool HotspotReveal::NothingAt(engine::Vec2 at) const {
    return FirstHit(at) == nullptr;
}

// Only the first hit counts: if it has no 2D collider the answer is null, even when a scene object
// lies behind it.
engine::GameObject* HotspotReveal::SceneObjectAt(engine::Vec2 at) const {
    const engine::RaycastResult* hit = FirstHit(at);
    if (!hit) return nullptr;
    engine::GameObject* object = hit->gameObject.Get();
    return object && object->GetComponent<engine::Collider2D>() ? object : nullptr;
}

void HotspotReveal::CollectReachable() {
    m_Revealed.clear();
    const int width = engine::Screen::Width(), height = engine::Screen::Height();
    // Probes sit in the middle of their cells: a step of 20 would give 10, 30, 50 and so on.
    for (int y = kProbePixels / 2; y < height; y += kProbePixels)
        for (int x = kProbePixels / 2; x < width; x += kProbePixels) {
            engine::GameObject* object = SceneObjectAt({static_cast<float>(x), static_cast<float>(y)});
            if (!object) continue;
            const engine::Ref<engine::GameObject> ref(object);
            // A large object is hit by many probes but must get one frame.
            if (std::find(m_Revealed.begin(), m_Revealed.end(), ref) == m_Revealed.end())
                m_Revealed.push_back(ref);
        }
}

void HotspotReveal::Reveal() {
    CollectReachable();
    m_Shown = true;
    m_Outlines->boxes.clear();
    nlohmann::json paths = nlohmann::json::array();
    for (const auto& object : m_Revealed) {
        m_Outlines->boxes.push_back(BoxOf(*object));
        paths.push_back(object->Path());
    }
    if (engine::Trace::Enabled()) engine::Trace::Emit("reveal", {{"action", "show"}, {"objects", paths}});
}

// The boxes stay, because Fade still needs them to fade out; it clears them when the opacity
// reaches zero.
void HotspotReveal::Hide() {
    m_Shown = false;
    m_Revealed.clear();
    if (engine::Trace::Enabled()) engine::Trace::Emit("reveal", {{"action", "hide"}});
}

bool HotspotReveal::IsRevealed(const engine::GameObject& object) const {
    return std::any_of(m_Revealed.begin(), m_Revealed.end(),
                       [&](const auto& ref) { return ref.Get() == &object; });
}

void HotspotReveal::OnPress(engine::Vec2 at) {
    m_Pressing = true;
    m_PressAt = at;
    m_PressTime = engine::Time::UnscaledTime();
    // Decided once, at the start of the press; later steps can only cancel it.
    m_PressOnEmpty = Enabled() && NothingAt(at);
}

void HotspotReveal::Fade(float seconds) {
    // A frame of 0.05 seconds in a fade of 0.25 moves the opacity by 0.2, so the fade takes five
    // frames. A duration of zero or less finishes in one step.
    const float step = seconds > 0 ? engine::Time::UnscaledDeltaTime() / seconds : 1;
    float& opacity = m_Outlines->opacity;
    opacity = std::clamp(opacity + (m_Shown ? step : -step), 0.0f, 1.0f);
    if (!m_Shown && opacity == 0) m_Outlines->boxes.clear();
}

void HotspotReveal::Update() {
    if (!m_Outlines) return;
    const bool down = engine::Input::TouchCount() > 0;
    if (down) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        if (!m_Pressing) OnPress(touch.position);
        const float moved = std::hypot(touch.position.x - m_PressAt.x, touch.position.y - m_PressAt.y);
        // Moving back does not restore the hold; a new press is needed. Outlines already shown
        // stay until release.
        if (moved > kStillPixels) m_PressOnEmpty = false;
        if (m_PressOnEmpty && !m_Shown && engine::Time::UnscaledTime() - m_PressTime >= kHoldSeconds)
            Reveal();
    } else if (m_Pressing) {
        m_Pressing = false;
        if (m_Shown) Hide();
    }
    // Runs on frames without a touch too, since the fade-out happens after the finger has lifted.
    Fade(m_Shown ? kFadeInSeconds : kFadeOutSeconds);
}

void HotspotReveal::Register() {
    engine::TypeBuilder<HotspotReveal>("HotspotReveal");
    HotspotOutlines::Register();
}
