#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

// The first-run guide on the level selection: a touch on the spot of the first level starts it.
// Once the first-play guide is done, it removes itself.
class DVSSGuide : public engine::Component {
public:
    static constexpr float Reach = 0.5f; // world units either way, bounds included
    static constexpr const char* FirstLevel = "s1";

    engine::Vec2 pos{};
    engine::Vec2 m_ClickPoint{};
    // The first level's bookmark; its first child is pressed down when the spot is touched.
    engine::Ref<engine::GameObject> Level1;
    bool isStart = true;

    void Awake() override;
    void Update() override;

    static bool PosContain(engine::Vec2 pos, engine::Vec2 _curPos);

    static void Register();

private:
    engine::Routine pressFirstLevel();
};
