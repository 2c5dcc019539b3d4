/*
 * Converts the first touch from screen to world coordinates for DVSSGuide and drops the depth; the
 * origin it falls back to looks the same as a touch there.
 */
#include "game/levels/MousePos.h"

#include "framework/core/TLDirector.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

engine::Vec2 MousePos::OnClickPoint() {
    engine::Camera* camera = TLDirector::SP ? TLDirector::SP->MainCamera() : nullptr;
    if (!camera || engine::Input::TouchCount() == 0) return {};
    const engine::Vec2 screen = engine::Input::GetTouch(0).position;
    const engine::Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {world.x, world.y};
}
