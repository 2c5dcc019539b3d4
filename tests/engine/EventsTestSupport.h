/*
 * Shared test support for pointer events. The fixture builds a world with the UI, an event system
 * and an overlay canvas, feeds finger input to it, and runs a frame after each input so that the
 * event system handles it. Recorder components sit on the objects under test and append
 * "object:event" strings to the fixture's log, which a test then compares in order. A recorder has
 * to be attached through Record, since that call is what points it at the log. Touch points are in
 * screen pixels, and At turns an offset from the screen centre into one.
 */
#pragma once

#include "UiTestSupport.h"

#include "engine/events/EventHandlers.h"
#include "engine/events/EventSystem.h"
#include "engine/events/ExecuteEvents.h"
#include "engine/events/StandaloneInputModule.h"
#include "engine/events/UiRaycaster.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

#include <memory>
#include <string>
#include <vector>

// Writes every pointer event it receives as "object:event" to a shared log.
class EventRecorder : public engine::Component,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler {
public:
    // Borrowed from the fixture, which must outlive the recorded events. While it is null, Write
    // drops events silently.
    std::vector<std::string>* log = nullptr;
    // Holds the count of the latest click only; the log entry itself does not carry it.
    int lastClickCount = 0;

    void OnPointerEnter(engine::PointerEventData&) override { Write("enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Write("exit"); }
    void OnPointerDown(engine::PointerEventData&) override { Write("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Write("up"); }
    void OnPointerClick(engine::PointerEventData& data) override {
        lastClickCount = data.clickCount;
        Write("click");
    }

protected:
    void Write(const char* what) {
        // For example, a press on an object named "Button" gives "Button:down".
        if (log) log->push_back(gameObject().Name() + ":" + what);
    }
};

// Also takes drags.
class DragRecorder : public EventRecorder,
                     public engine::IInitializePotentialDragHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    void OnInitializePotentialDrag(engine::PointerEventData&) override { Write("initDrag"); }
    void OnBeginDrag(engine::PointerEventData&) override { Write("beginDrag"); }
    void OnDrag(engine::PointerEventData&) override { Write("drag"); }
    void OnEndDrag(engine::PointerEventData&) override { Write("endDrag"); }
};

// Writes to the log without a null check, so log has to be set before a drop can arrive; Record
// does this.
class DropRecorder : public engine::Component, public engine::IDropHandler {
public:
    std::vector<std::string>* log = nullptr;
    void OnDrop(engine::PointerEventData&) override { log->push_back(gameObject().Name() + ":drop"); }
};

// A world with the UI, an event system with the standalone module on touch, and an overlay
// canvas over the 720 x 1280 screen.
class EventsTest : public UiTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, because the installs below use the world.
        UiTest::SetUp();
        // Input is static state shared by all tests, so it is cleared both here and in TearDown to
        // keep fingers from one test out of the next.
        engine::Input::Reset();
        engine::Input::SetTouchSupported(true);
        ui = engine::UiSystem::Install(*world);
        engine::EventSystem::Install(*world);
        uiRaycaster = std::make_unique<engine::UiRaycaster>(ui);
        engine::GameObject& es = world->CreateGameObject("EventSystem");
        system = es.AddComponent<engine::EventSystem>();
        module = es.AddComponent<engine::StandaloneInputModule>();
        // The root has the same 720 x 1280 size that At assumes: At({0, 0}) gives (360, 640), and
        // At({100, -40}) gives (460, 600).
        engine::RectTransform& root = Rect("Canvas", nullptr, {720, 1280});
        canvas = root.gameObject().AddComponent<engine::Canvas>();
        canvas->UpdateRootRect();
    }
    void TearDown() override {
        // The raycaster was built from ui, so it goes before the base class takes its part of the
        // set-up down.
        uiRaycaster.reset();
        UiTest::TearDown();
        engine::Input::Reset();
    }

    // An image of the size given, `at` pixels from its parent's centre.
    engine::Image& MakeImage(const std::string& name, engine::GameObject& parent, engine::Vec2 size,
                             engine::Vec2 at = {}) {
        engine::RectTransform& rt = Rect(name, &parent, size);
        rt.SetAnchoredPosition(at);
        return *rt.gameObject().AddComponent<engine::Image>();
    }
    // R needs a public log pointer of the type used by EventRecorder and DropRecorder. The object
    // owns the new component; the reference is for reading it.
    template <class R> R& Record(engine::GameObject& object) {
        R* r = object.AddComponent<R>();
        r->log = &log;
        return *r;
    }
    // Screen point of a position relative to the screen centre.
    static engine::Vec2 At(engine::Vec2 offset) { return {360 + offset.x, 640 + offset.y}; }

    // Input is queued first and the frame runs after it, so the resulting events are already in
    // the log on return.
    void Press(engine::Vec2 p, int finger = 0) {
        engine::Input::PressFinger(finger, p);
        Frame();
    }
    void Move(engine::Vec2 p, int finger = 0) {
        engine::Input::MoveFinger(finger, p);
        Frame();
    }
    void Release(engine::Vec2 p, int finger = 0) {
        engine::Input::ReleaseFinger(finger, p);
        Frame();
    }
    // Press and release fall in two separate frames at the same point, with finger 0 in both.
    void Tap(engine::Vec2 p) {
        Press(p);
        Release(p);
    }

    std::shared_ptr<engine::UiSystem> ui;
    std::unique_ptr<engine::UiRaycaster> uiRaycaster;
    engine::EventSystem* system = nullptr;
    engine::StandaloneInputModule* module = nullptr;
    engine::Canvas* canvas = nullptr;
    std::vector<std::string> log;
};
