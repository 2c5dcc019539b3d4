/*
 * Checks how presses, moves and lifts that arrive between frames are spread over the frames that
 * follow. The first tests queue input straight into the static Input state; the later ones build
 * SDL events and pass them through the window's source, which turns them into screen positions
 * with y up and small finger ids. Queued input becomes visible at the next BeginFrame(), and a
 * finger, key or mouse button shows one press or lift per frame while later ones wait. Because
 * that state is shared, the fixture resets it around each test.
 */
#include "engine/input/Input.h"
#include "engine/input/SdlInputSource.h"
#include "engine/platform/Screen.h"
#include "engine/render/WindowRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Input;
using engine::KeyCode;
using engine::MouseButton;
using engine::TouchPhase;
using engine::Vec2;

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }

    // "fingerId:Phase@x,y" for every touch of a new frame.
    static std::vector<std::string> Frame() {
        // Each call uses up a frame, so two calls in a row see different phases. Input keeps
        // describing this frame afterwards, which lets a test read the deltas after comparing the
        // lines.
        Input::BeginFrame();
        std::vector<std::string> out;
        for (int i = 0; i < Input::TouchCount(); ++i) {
            const engine::Touch t = Input::GetTouch(i);
            out.push_back(std::to_string(t.fingerId) + ":" + PhaseName(t.phase) + "@" +
                          std::to_string(int(t.position.x)) + "," + std::to_string(int(t.position.y)));
        }
        return out;
    }
    // The switch has no default, so a compiler can warn when a phase is added and not named here.
    static const char* PhaseName(TouchPhase p) {
        switch (p) {
        case TouchPhase::Began:
            return "Began";
        case TouchPhase::Moved:
            return "Moved";
        case TouchPhase::Stationary:
            return "Stationary";
        case TouchPhase::Ended:
            return "Ended";
        case TouchPhase::Canceled:
            return "Canceled";
        }
        return "?";
    }
    using Lines = std::vector<std::string>;
};

TEST_F(InputTest, TapBetweenTwoFramesShowsBeganThenEnded) {
    Input::PressFinger(0, {10, 20});
    Input::ReleaseFinger(0, {10, 20});
    EXPECT_EQ(Frame(), Lines{"0:Began@10,20"});
    EXPECT_EQ(Frame(), Lines{"0:Ended@10,20"});
    EXPECT_EQ(Frame(), Lines{});
}

TEST_F(InputTest, EachEdgeIsSeenWhereItHappened) {
    // A press, a drag and a lift all between two frames: the press keeps its own position.
    Input::PressFinger(0, {10, 10});
    // The first frame shows only the press at 10. The two moves and the lift are left for the
    // second, whose delta is 60 - 10 = 50.
    Input::MoveFinger(0, {30, 10});
    Input::MoveFinger(0, {50, 10});
    Input::ReleaseFinger(0, {60, 10});
    EXPECT_EQ(Frame(), Lines{"0:Began@10,10"});
    EXPECT_EQ(Frame(), Lines{"0:Ended@60,10"});
    EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.x, 50) << "moves coalesce into one delta";
    EXPECT_EQ(Frame(), Lines{});
}

TEST_F(InputTest, PhasesAcrossFramesAndDeltas) {
    Input::PressFinger(3, {0, 0});
    EXPECT_EQ(Frame(), Lines{"3:Began@0,0"});
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{0, 0}));
    Input::MoveFinger(3, {5, 1});
    Input::MoveFinger(3, {7, 4});
    EXPECT_EQ(Frame(), Lines{"3:Moved@7,4"});
    // Measured from the last frame's position, (0,0), and not from the move in between, which
    // would give (2,3).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{7, 4}));
    EXPECT_EQ(Frame(), Lines{"3:Stationary@7,4"});
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{0, 0}));
    // A cancel carries no position, so the touch ends where it was last seen and is gone a frame
    // later.
    Input::CancelFinger(3);
    EXPECT_EQ(Frame(), Lines{"3:Canceled@7,4"});
    EXPECT_EQ(Frame(), Lines{});
}

TEST_F(InputTest, FingersKeepTheirOrderAndTheirOwnEdges) {
    Input::PressFinger(0, {1, 1});
    EXPECT_EQ(Frame(), Lines{"0:Began@1,1"});
    Input::PressFinger(1, {2, 2});
    Input::ReleaseFinger(1, {2, 2});
    Input::MoveFinger(0, {3, 3});
    // Finger 1's waiting lift does not hold back finger 0: each finger has its own queue of edges,
    // and the list keeps the order of the presses.
    EXPECT_EQ(Frame(), (Lines{"0:Moved@3,3", "1:Began@2,2"}));
    Input::ReleaseFinger(0, {3, 3});
    EXPECT_EQ(Frame(), (Lines{"0:Ended@3,3", "1:Ended@2,2"}));
    EXPECT_EQ(Frame(), Lines{});
}

TEST_F(InputTest, ImpossibleSequencesAreIgnored) {
    Input::MoveFinger(0, {1, 1});
    Input::ReleaseFinger(0, {1, 1});
    EXPECT_EQ(Frame(), Lines{}) << "no press, nothing to move or lift";
    Input::PressFinger(0, {1, 1});
    EXPECT_EQ(Frame(), Lines{"0:Began@1,1"});
    Input::PressFinger(0, {9, 9});
    // The ignored press must not move the finger either: it stays at 1,1 and not at 9,9.
    EXPECT_EQ(Frame(), Lines{"0:Stationary@1,1"}) << "a second press of a finger that is down";
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0) << "out of range gives a default touch";
}

TEST_F(InputTest, ALiftedFingerCanComeDownAgainAtOnce) {
    Input::PressFinger(0, {1, 1});
    Input::ReleaseFinger(0, {1, 1});
    Input::PressFinger(0, {4, 4});
    Input::ReleaseFinger(0, {4, 4});
    // Four edges of the same finger take four frames, and the second tap keeps its own position
    // instead of merging with the first.
    EXPECT_EQ(Frame(), Lines{"0:Began@1,1"});
    EXPECT_EQ(Frame(), Lines{"0:Ended@1,1"});
    EXPECT_EQ(Frame(), Lines{"0:Began@4,4"});
    EXPECT_EQ(Frame(), Lines{"0:Ended@4,4"});
}

TEST_F(InputTest, WithMultiTouchOffOnlyOneFingerIsReported) {
    Input::SetMultiTouchEnabled(false);
    Input::PressFinger(0, {1, 1});
    Input::PressFinger(1, {2, 2});
    EXPECT_EQ(Frame(), Lines{"0:Began@1,1"});
    // Finger 1 was turned away when it came down, so its move and lift must not show up or disturb
    // finger 0.
    Input::MoveFinger(1, {5, 5});
    Input::ReleaseFinger(1, {5, 5});
    EXPECT_EQ(Frame(), Lines{"0:Stationary@1,1"});
    // The first finger lifts and another comes down before the next frame: it waits its turn.
    Input::ReleaseFinger(0, {1, 1});
    // Accepted because finger 0's lift is already queued, even though no frame has shown that lift
    // yet.
    Input::PressFinger(2, {3, 3});
    EXPECT_EQ(Frame(), Lines{"0:Ended@1,1"});
    EXPECT_EQ(Frame(), Lines{"2:Began@3,3"});
}

TEST_F(InputTest, TooManyFingersDropTheExtraOnes) {
    // The `<=` is deliberate: it presses one finger more than the limit, and the count must stop
    // at the limit.
    for (int f = 0; f <= Input::kMaxTouches; ++f)
        Input::PressFinger(f, {float(f), 0});
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), Input::kMaxTouches);
}

TEST_F(InputTest, AQuickKeyTapIsDownInOneFrameAndUpInTheNext) {
    // Down, up and down again take three frames; in the fourth the key is simply held.
    Input::QueueKey(KeyCode::Escape, true);
    Input::QueueKey(KeyCode::Escape, false);
    Input::QueueKey(KeyCode::Escape, true);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetButtonDown("Cancel"));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << "the second press waited behind the release";
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputTest, NamedAxesAndButtons) {
    struct Case {
        // Keys pressed together before the frame. Left and right cancel out to an axis of 0, yet
        // the "Horizontal" button still counts as pressed, which is why `horizontalDown` is a
        // field of its own.
        std::vector<KeyCode> held;
        float horizontal, vertical;
        bool horizontalDown;
    };
    const Case cases[] = {
        {{}, 0, 0, false},
        {{KeyCode::RightArrow}, 1, 0, true},
        {{KeyCode::LeftArrow}, -1, 0, true},
        {{KeyCode::LeftArrow, KeyCode::RightArrow}, 0, 0, true},
        {{KeyCode::UpArrow}, 0, 1, false},
        {{KeyCode::DownArrow, KeyCode::LeftArrow}, -1, -1, true},
    };
    for (const Case& c : cases) {
        // Drops the keys held by the previous case, which would otherwise add to this one's axes.
        Input::Reset();
        for (KeyCode k : c.held)
            Input::QueueKey(k, true);
        Input::BeginFrame();
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontal);
        EXPECT_EQ(Input::GetAxisRaw("Vertical"), c.vertical);
        EXPECT_EQ(Input::GetButtonDown("Horizontal"), c.horizontalDown);
    }
    Input::Reset();
    Input::QueueKey(KeyCode::Return, true);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetButtonDown("Submit"));
    EXPECT_TRUE(Input::GetButton("Submit"));
    EXPECT_FALSE(Input::GetButtonDown("Cancel"));
    EXPECT_FALSE(Input::GetButton("Fire1"));
    EXPECT_EQ(Input::GetAxisRaw("Mouse X"), 0);
}

TEST_F(InputTest, MouseClickAndScroll) {
    Input::QueueMouseMove({5, 5});
    Input::QueueMouseButton(MouseButton::Left, true);
    Input::QueueMouseMove({40, 5});
    Input::QueueMouseButton(MouseButton::Left, false);
    // Scrolling does not wait behind the button: both steps add up to 3 in the first frame,
    // although they were queued after the release that shows in the second.
    Input::QueueScroll({0, 1});
    Input::QueueScroll({0, 2});
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left));
    EXPECT_EQ(Input::MousePosition(), (Vec2{5, 5})) << "the press is seen where it happened";
    EXPECT_EQ(Input::MouseScrollDelta(), (Vec2{0, 3}));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Left));
    EXPECT_FALSE(Input::GetMouseButton(MouseButton::Left));
    // The move to 40 was held back with the release, so that the press could be seen at 5.
    EXPECT_EQ(Input::MousePosition(), (Vec2{40, 5}));
    EXPECT_EQ(Input::MouseScrollDelta(), (Vec2{0, 0}));
}

// ---- the window's events

class SdlInputSourceTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        // The expected positions below are worked out from this size: x is scaled to 720, and y is
        // scaled to 1280 and then subtracted from it.
        engine::Screen::SetSize(720, 1280);
    }
    // `which` names the mouse; a test passes SDL_TOUCH_MOUSEID to build the mouse event SDL makes
    // out of a touch.
    static SDL_Event MouseButtonEvent(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT,
                                      Uint32 which = 0) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = button;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event Motion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    // SDL gives finger positions as fractions of the window, from 0 to 1 with y down. The touch id
    // has to differ from SDL_MOUSE_TOUCHID, which marks touches made from the mouse.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 7) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event Key(bool down, SDL_Keycode sym, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    }
};

// The window runner draws at the game's screen size in a window fitted to the desktop. SDL then
// hands the window's mouse events over already in the renderer's logical pixels; the source, told
// the screen's size as the events' size, must not scale them a second time (every tap off target).
TEST_F(SdlInputSourceTest, AWindowDrawnAtTheScreenSizeHandsOverScreenPixels) {
    // The dummy driver lets the window be created on a machine without a display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("fitted", 0, 0, 360, 640, SDL_WINDOW_HIDDEN);
    ASSERT_TRUE(window) << SDL_GetError();
    {
        // The inner block destroys the renderer before the window it draws to.
        auto renderer = engine::WindowRenderer::CreateSoftware(*window);
        ASSERT_TRUE(renderer);
        renderer->SetLogicalSize(720, 1280);
        // Clears the events that creating the window left behind, so that the click is not queued
        // after them.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_Event click = MouseButtonEvent(true, 90, 480); // a quarter across, three quarters down
        // SDL rescales only events that belong to the renderer's own window, so without the id the
        // click would arrive unscaled.
        click.button.windowID = SDL_GetWindowID(window);
        ASSERT_EQ(SDL_PushEvent(&click), 1);
        SDL_Event arrived{};
        // Skips anything else that SDL has queued. The loop also ends when the queue is empty, so
        // the type is checked afterwards.
        while (SDL_PollEvent(&arrived) && arrived.type != SDL_MOUSEBUTTONDOWN) {
        }
        ASSERT_EQ(arrived.type, SDL_MOUSEBUTTONDOWN);
        engine::SdlInputSource source;
        // SDL has already turned (90,480) into (180,960). With the event size equal to the screen
        // size the source's factor is 1, and only the flip is left: 1280 - 960 = 320.
        source.SetWindowSize(720, 1280);
        source.Handle(arrived);
        EXPECT_EQ(Frame(), Lines{"0:Began@180,320"});
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(SdlInputSourceTest, TheMouseIsFingerZeroByDefaultWithScreenYUp) {
    engine::SdlInputSource source;
    source.SetWindowSize(360, 640); // the window shrunk to half the screen
    // The factor is 720 / 360 = 2, so x becomes 20 and y becomes 1280 - 80 = 1200.
    source.Handle(MouseButtonEvent(true, 10, 40));
    source.Handle(Motion(20, 40));
    EXPECT_EQ(Frame(), Lines{"0:Began@20,1200"});
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left)) << "the mouse path is fed as well";
    EXPECT_EQ(Frame(), Lines{"0:Moved@40,1200"});
    source.Handle(MouseButtonEvent(false, 20, 40));
    EXPECT_EQ(Frame(), Lines{"0:Ended@40,1200"});
    source.Handle(Motion(30, 30));
    EXPECT_EQ(Frame(), Lines{}) << "hovering is no touch";
    // The hover still moves the mouse: (30,30) doubles to (60,60), and y flips to 1220.
    EXPECT_EQ(Input::MousePosition(), (Vec2{60, 1220}));
}

TEST_F(SdlInputSourceTest, MouseModeFeedsOnlyTheMouse) {
    // False turns off the finger made from the mouse. No window size is set, and the event's
    // pixels count as screen pixels: 1280 - 1270 = 10.
    engine::SdlInputSource source(false);
    source.Handle(MouseButtonEvent(true, 10, 1270));
    EXPECT_EQ(Frame(), Lines{});
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left));
    EXPECT_EQ(Input::MousePosition(), (Vec2{10, 10}));
    source.Handle(MouseButtonEvent(true, 10, 10, SDL_BUTTON_RIGHT));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Right));
}

TEST_F(SdlInputSourceTest, FingersTakeTheLowestFreeIdAndSyntheticMiceAreDropped) {
    engine::SdlInputSource source;
    // SDL's own ids can be large, so they are mapped to 0 and 1 here. The position is 0.5 * 720 =
    // 360 across and 1280 - 0.25 * 1280 = 960 up.
    source.Handle(Finger(SDL_FINGERDOWN, 1001, 0.5f, 0.25f));
    source.Handle(MouseButtonEvent(true, 360, 320, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)); // SDL's echo
    source.Handle(Finger(SDL_FINGERDOWN, 1002, 0.0f, 1.0f));
    source.Handle(Finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f, SDL_MOUSE_TOUCHID)); // the mouse again
    EXPECT_EQ(Frame(), (Lines{"0:Began@360,960", "1:Began@0,0"}));
    source.Handle(Finger(SDL_FINGERUP, 1001, 0.5f, 0.25f));
    EXPECT_EQ(Frame(), (Lines{"0:Ended@360,960", "1:Stationary@0,0"}));
    source.Handle(MouseButtonEvent(true, 0, 0));
    // The mouse takes the id that was freed, but the list follows the order of the presses, so 0
    // comes after 1.
    EXPECT_EQ(Frame(), (Lines{"1:Stationary@0,0", "0:Began@0,1280"})) << "id 0 is free again";
}

TEST_F(SdlInputSourceTest, LosingFocusLiftsEverything) {
    engine::SdlInputSource source;
    source.Handle(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    source.Handle(MouseButtonEvent(true, 0, 0, SDL_BUTTON_RIGHT));
    // Lets a frame show both presses first, so that the next one can show the cancel and the
    // button's release.
    Frame();
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    source.Handle(lost);
    // The finger is cancelled and not ended, so a game can tell a lost touch from a real lift. The
    // right button makes no touch of its own and is simply released.
    EXPECT_EQ(Frame(), Lines{"0:Canceled@360,640"});
    EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Right));
    source.Handle(Finger(SDL_FINGERUP, 1, 0.5f, 0.5f)); // the late lift of a forgotten finger
    EXPECT_EQ(Frame(), Lines{});
}

TEST_F(SdlInputSourceTest, KeysMapToTheNamedButtons) {
    engine::SdlInputSource source;
    EXPECT_TRUE(source.Handle(Key(true, SDLK_KP_ENTER)));
    EXPECT_TRUE(source.Handle(Key(true, SDLK_LEFT)));
    // Handle() tells whether the key is one it maps; a letter is turned down.
    EXPECT_FALSE(source.Handle(Key(true, SDLK_a)));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetButtonDown("Submit"));
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1);
    source.Handle(Key(true, SDLK_LEFT, true)); // auto-repeat is no new press
    source.Handle(Key(true, SDLK_ESCAPE));
    Input::BeginFrame();
    // The left arrow is still held, but a button counts as down only in the frame of its press,
    // and the repeat must not start a new one.
    EXPECT_FALSE(Input::GetButtonDown("Horizontal"));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
}

} // namespace
