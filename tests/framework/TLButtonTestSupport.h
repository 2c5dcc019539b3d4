#pragma once

#include "engine/EventsTestSupport.h"
#include "framework/support/ScopedServices.h"

#include "framework/core/TLSchedule.h"

#include "engine/core/Delegate.h"
#include "engine/events/Physics2DEventRaycaster.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

// Counts the calls of a listener without arguments.
struct CallCounter {
    int calls = 0;
    void Hit() { ++calls; }
    engine::Delegate<void()> Listener() { return engine::Delegate<void()>::Bind<&CallCounter::Hit>(this); }
};

// Pointer events on UI objects through the event system, a scheduler installed as the
// framework's, and small sprites to swap.
class ButtonsTest : public EventsTest {
protected:
    void SetUp() override {
        EventsTest::SetUp();
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        texture = engine::Texture::FromSurface(engine::SurfacePtr(surface));
    }
    void TearDown() override {
        sprites.clear();
        texture.reset();
        EventsTest::TearDown();
    }

    // A camera of 128 screen pixels a world unit, centred on the screen, whose 2D raycaster
    // (`Raycaster`) feeds the event system.
    template <class Raycaster> void AddSceneCamera() {
        engine::GameObject& camera = world->CreateGameObject("Main Camera");
        camera.transform().localPosition = {0, 0, -10};
        camera.AddComponent<engine::Camera>()->orthographicSize = 5;
        camera.AddComponent<Raycaster>();
        camera.AddComponent<engine::Physics2DEventRaycaster>();
    }
    // A scene object with a collider one unit wide.
    engine::GameObject& SceneObject(const std::string& name, engine::Vec3 at = {}) {
        engine::GameObject& object = world->CreateGameObject(name);
        object.transform().localPosition = at;
        object.AddComponent<engine::BoxCollider2D>()->size = {1, 1};
        return object;
    }

    // A component added to an object that is inactive meanwhile, so that fields the component
    // reads when enabled can be set first.
    template <class C, class Setup> C& AddBeforeEnable(engine::GameObject& object, Setup setup) {
        object.SetActive(false);
        C& component = *object.AddComponent<C>();
        setup(component);
        object.SetActive(true);
        return component;
    }

    engine::Sprite& MakeSprite(const std::string& name) {
        sprites.push_back(engine::Sprite::Create(*texture, SDL_Rect{0, 0, 8, 8}));
        sprites.back()->SetName(name);
        return *sprites.back();
    }

    // The mouse instead of touches, for the buttons a finger does not have.
    void UseMouse() { engine::Input::SetTouchSupported(false); }
    void MousePress(engine::MouseButton button, engine::Vec2 at) {
        engine::Input::QueueMouseMove(at);
        Frame();
        engine::Input::QueueMouseButton(button, true);
        Frame();
    }
    void MouseRelease(engine::MouseButton button) {
        engine::Input::QueueMouseButton(button, false);
        Frame();
    }

    void Ticks(int n) {
        for (int i = 0; i < n; ++i)
            schedule->Update(1.0f / 60);
    }

    static bool IsGrey(const engine::Material* material) {
        return material && material->IsKeywordEnabled(engine::Shader::kGreyKeyword);
    }

    ScopedSchedule schedule;
    std::unique_ptr<engine::Texture> texture;
    std::vector<std::unique_ptr<engine::Sprite>> sprites;
};
