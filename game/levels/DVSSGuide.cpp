/*
 * Watches for a touch on a marked spot and starts the first level from it. Awake takes the spot
 * from the first child's position, Update compares a new touch with it through PosContain, and a
 * hit clears isStart and runs pressFirstLevel.
 */
#include "game/levels/DVSSGuide.h"

#include "game/core/KHUserDataManager.h"
#include "game/level/LevelManager.h"
#include "game/levels/MousePos.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/resources/TypeBuilder.h"

#include <cmath>
#include <fmt/format.h>

void DVSSGuide::Awake() {
    if (KHUserDataManager::SP().IsGuide()) {
        if (engine::World* world = engine::World::Current()) world->Destroy(gameObject());
        return;
    }
    // Without a child the spot stays at the origin.
    if (!gameObject().Children().empty()) {
        const engine::Vec3 spot = gameObject().Children().front()->transform().Position();
        pos = {spot.x, spot.y};
    }
}

void DVSSGuide::Update() {
    if (engine::Input::TouchCount() == 0 || engine::Input::GetTouch(0).phase != engine::TouchPhase::Began)
        return;
    m_ClickPoint = MousePos::OnClickPoint();
    engine::Log::Info(fmt::format("DVSSGuide: spot ({}, {}), touch ({}, {})", pos.x, pos.y, m_ClickPoint.x,
                                  m_ClickPoint.y));
    // Once: a second touch before the level loads would start it twice.
    if (!isStart || !PosContain(pos, m_ClickPoint)) return;
    isStart = false;
    StartRoutine(pressFirstLevel(), "pressFirstLevel");
}

// The area is a square, not a circle: for a spot at (1, 2), a touch at (1.5, 1.75) is inside and
// one at (1.75, 2) outside.
bool DVSSGuide::PosContain(engine::Vec2 spot, engine::Vec2 _curPos) {
    return std::fabs(_curPos.x - spot.x) <= Reach && std::fabs(_curPos.y - spot.y) <= Reach;
}

engine::Routine DVSSGuide::pressFirstLevel() {
    if (engine::GameObject* bookmark = Level1.Get(); bookmark && !bookmark->Children().empty())
        bookmark->Children().front()->transform().localScale = {0.95f, 0.95f, 1};
    // Leaves a frame between pressing the bookmark down and loading the level, so that the smaller
    // bookmark can be drawn.
    co_await engine::Wait::NextFrame();
    LevelManager::SP().CreateLevel(FirstLevel);
}

void DVSSGuide::Register() {
    engine::TypeBuilder<DVSSGuide>("DVSSGuide")
        .Field("Level1", &DVSSGuide::Level1)
        .Field("isStart", &DVSSGuide::isStart);
}
